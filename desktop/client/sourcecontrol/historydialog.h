// Lists the versions of a source file, and lets the user pick the one that the file's record names.
#pragma once

#include "platform/ui/dialog.h"
#include "records/source.h"

class KSNodeList;

class KSSCCSHistoryDialog : public ui::Dialog {
public:
    /// Reads the file's history and runs the dialog. Returns a KVResult, which has been reported.
    static int ShowFor(KSSource& file);

    /// Starts on the file's own version. The history must outlive the dialog.
    KSSCCSHistoryDialog(const KSSourceList& history, KSSource& file);

    /// Gives the file the selected version, and changes nothing else of it.
    void accept() override;

private:
    /// Null too for the entry that deleted the file, which has no content.
    const KSSource* SelectedVersion() const;

    KSRef<KSSource> m_file;
    KSNodeList* m_versions;
};
