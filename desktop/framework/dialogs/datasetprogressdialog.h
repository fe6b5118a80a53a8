#pragma once

#include "desktop/framework/dialogs/progressdialog.h"
#include "engine/dataset/dataset.h"

/// Says which entity a data set is reading, writing, deleting or inserting, and how far it has come.
class KSDataSetProgressDialog : public KSProgressDialog, public KSDataSetObserver {
public:
    /// With a total of 0 the bar stays empty.
    void Begin(std::size_t total) override;
    void ShowPhase(KSTag entity, KSDataSetPhase phase) override;
    void ShowProgress(std::size_t count) override;

private:
    std::size_t m_total = 0;
};
