// Layouts that read in code as they look on the screen.
#pragma once

#include "platform/ui/text.h"

#include <initializer_list>

class QLayout;
class QWidget;

namespace ui {

/// A control, a nested layout, a label's text, or Stretch.
///
///     ui::Column{
///         ui::Form{{"&Name:", m_name},
///                  {"&Folder:", ui::Row{m_folder, m_locate}}},
///         ui::Group("Options", ui::Row{m_recursive, ui::Stretch}),
///         ui::Grow(m_description),
///     }.AttachTo(this);
///
/// The Tab key visits the controls in the order in which they are written. An item must end up attached to a
/// widget, which then owns everything in it.
class Item {
public:
    constexpr Item() = default;
    Item(QWidget* widget) : widget(widget) {}
    Item(QLayout* layout) : layout(layout) {}
    Item(const char* label) : Item(QString(label)) {}
    Item(Text label) : Item(QString(label)) {}
    Item(const QString& label);

    /// Makes this the layout of `parent`, with the style's margins.
    void AttachTo(QWidget* parent) const;
    void AttachWithoutMarginsTo(QWidget* parent) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int growth = 0;
};

/// Empty room that takes what the others leave; in a Form, an empty place.
inline constexpr Item Stretch;

/// Has the item take the spare room of its Row or Column, in proportion to `share`.
Item Grow(Item item, int share = 1);

struct Row : Item {
    Row(std::initializer_list<Item> items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items);
};

/// Aligned lines of label and control, or of several such pairs side by side. A label's mnemonic leads to its
/// control; the last item of a short line spans the rest of it, and so does an item that is alone in its
/// line.
struct Form : Item {
    Form(std::initializer_list<std::initializer_list<Item>> lines);
};

/// A titled frame around `content`.
Item Group(const QString& title, const Item& content);

} // namespace ui
