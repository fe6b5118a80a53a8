// What the documents of groups, users and report definitions have in common.
#pragma once

#include "desktop/framework/documents/document.h"
#include "platform/ui/menu.h"

class KSFormView;

class KADocument : public KSDocument {
public:
    using KSDocument::KSDocument;

    /// A stored record is read again, unless it has changes.
    void SetRecord(KSRecord& record) override;
    bool OnOpenDocument(const std::filesystem::path& path) override;

    /// A window around the form, which it takes over, no larger than the form needs.
    static ui::ChildWindow* MakeWindow(KSFormView* form, const QString& helpTopic,
                                       ui::MenuItems actions = {});
};
