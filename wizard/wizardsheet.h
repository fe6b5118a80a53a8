// The wizard's window: a picture, one page at a time, and the buttons that step through the pages.
#pragma once

#include "platform/ui/dialog.h"
#include "wizard/model/wizardmodel.h"

class KWWizardPage;
class QLabel;

class KWWizardSheet : public ui::Dialog {
public:
    explicit KWWizardSheet(KWWizardModel& model);

private:
    using PageMaker = KWWizardPage* (*)(KWWizardModel&);

    /// The pages of the model's present kind, from the first.
    std::vector<PageMaker> Steps() const;

    void ShowPage(std::size_t step);
    void Refresh();
    bool LeavePage();
    void Back();
    void Next();
    void Finish();

    KWWizardModel& m_model;
    std::size_t m_step = 0;
    KWWizardPage* m_page = nullptr;
    QWidget* m_pageArea;
    QLabel* m_picture;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
};
