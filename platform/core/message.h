// Message boxes for the libraries that know nothing of windows. A program installs a presenter.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace core {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoAllCancel };
enum class Answer { Ok, Cancel, Yes, No, YesAll, NoAll };
/// What a box tells of, shown by its icon.
enum class Severity { Information, Question, Warning, Error };

struct Message {
    std::string caption;
    std::string text;
    Buttons buttons = Buttons::Ok;
    void* ownerWindow = nullptr;         ///< Means something only to the presenter.
    std::optional<Answer> defaultAnswer; ///< The button that Return presses, when not the first.
    /// By default a box that asks is a question, and one with only OK a warning.
    std::optional<Severity> severity;
};

/// Called on the thread that raises the message, which need not be the one that owns the windows.
using Presenter = std::function<Answer(const Message&)>;

/// Installs the process's presenter, or none, and returns the one before.
Presenter SetPresenter(Presenter presenter);

/// Without a presenter the text goes to standard error and the answer is Cancel.
Answer ShowMessage(const Message& message);

} // namespace core
