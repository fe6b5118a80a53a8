// The application object with the query builder, Import and Export. Both desktop programs derive from it.
#pragma once

#include "desktop/framework/app/app.h"
#include "desktop/interchange/datafile/translateoptions.h"

class KSInterchangeApp : public KSApp {
public:
    explicit KSInterchangeApp(KSWindowOwner program);

    /// The commands: they ask for a data set, then import or export it.
    bool Import() override;
    bool Export() override;

    /// Shows the translator, asks for a file and reads it. The records join the cache as new ones, and
    /// `imported` lists them; nothing is stored. False when it was cancelled or failed, or stopped before
    /// the first record.
    bool ImportRecords(KSEntity entity, KSRecordList& imported);

    /// Shows the translator, asks for a file and writes it.
    bool ExportRecords(KSEntity entity, const KSRecordList& records) override;

    /// They carry over from one run to the next.
    KSTranslateOptions& TranslateOptions() { return m_options; }

protected:
    /// Runs a KSDatasetDialog over TranslateOptions; this one offers accounts, contacts, incidents and
    /// projects. False for Cancel.
    virtual bool ChooseDataset(ui::Text caption);

    /// For a program that offers a data set of its own beside the tables. These take any table: the first
    /// opens an import window, the second writes the cached records.
    virtual bool ImportDataset(KSDataTable table);
    virtual bool ExportDataset(KSDataTable table);

private:
    KSTranslateOptions m_options;
};
