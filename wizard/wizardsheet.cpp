#include "wizard/wizardsheet.h"

#include "desktop/about/aboutdialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/icon.h"
#include "wizard/newprojectdialog.h"
#include "wizard/pages/architecturepages.h"
#include "wizard/pages/optionspages.h"
#include "wizard/pages/projectnamepage.h"
#include "wizard/pages/sourcecontrolpage.h"
#include "wizard/texts.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>

namespace {

constexpr QSize PictureSize(170, 320);

/// Up to here the user is still choosing the model, which decides how many steps there are.
constexpr std::size_t OptionsStep = 1;

template <class Page>
KWWizardPage* Make(KWWizardModel& model)
{
    return new Page(model);
}

} // namespace

KWWizardSheet::KWWizardSheet(KWWizardModel& model)
    : ui::Dialog("wizardSheet", KWText::Title),
      m_model(model),
      m_pageArea(new QWidget),
      m_picture(ui::Label("picture")),
      m_back(ui::Button("back", "< &Back", [this] { Back(); })),
      m_next(ui::Button("next", "&Next >", [this] { Next(); })),
      m_finish(ui::Button("finish", "&Finish", [this] { Finish(); }))
{
    m_picture->setAlignment(Qt::AlignTop);
    m_picture->setContentsMargins(0, 0, fontMetrics().height() / 2, 0);
    m_pageArea->setLayout(new QStackedLayout);
    m_pageArea->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    SetContent(ui::Row{m_picture, ui::Grow(m_pageArea)}, QDialogButtonBox::Cancel);
    SetHelpTopic(KWText::HelpTopic);

    ButtonBox().addButton(ui::Button("about", "&About Korvane...", [this] { KSAboutDialog(this).Run(); }),
                          QDialogButtonBox::ResetRole);
    for (QPushButton* button : {m_back, m_next, m_finish})
        ButtonBox().addButton(button, QDialogButtonBox::ActionRole);
    ShowPage(0);
}

std::vector<KWWizardSheet::PageMaker> KWWizardSheet::Steps() const
{
    if (m_model.Kind == KWModelKind::Example)
        return {Make<KWProjectNamePage>, Make<KWExampleOptionsPage>};
    if (m_model.Kind == KWModelKind::SourceControl)
        return {Make<KWProjectNamePage>, Make<KWSourceControlOptionsPage>, Make<KWSourceControlPage>};

    std::vector<PageMaker> steps{Make<KWProjectNamePage>, Make<KWArchitectureOptionsPage>};
    if (m_model.Kind == KWModelKind::ThreeTier || m_model.Kind == KWModelKind::TwoTier)
        steps.push_back(Make<KWTierPage>);
    steps.insert(steps.end(), {Make<KWDatabaseComponentsPage>, Make<KWGuiComponentsPage>});
    if (m_model.Kind != KWModelKind::Utility)
        steps.push_back(Make<KWSupportComponentsPage>);
    return steps;
}

void KWWizardSheet::ShowPage(std::size_t step)
{
    delete m_page;
    m_step = step;
    m_page = Steps().at(step)(m_model);
    m_pageArea->layout()->addWidget(m_page);
    connect(m_page, &KWWizardPage::KindChanged, this, &KWWizardSheet::Refresh);
    Refresh();

    for (QWidget* control = m_page->nextInFocusChain(); control != m_page;
         control = control->nextInFocusChain()) {
        // Of a set of radio buttons only the checked one takes the Tab key.
        if (m_page->isAncestorOf(control) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            break;
        }
    }
}

void KWWizardSheet::Refresh()
{
    const std::size_t count = Steps().size();
    const bool last = m_step + 1 == count;
    m_back->setEnabled(m_step > 0);
    m_next->setEnabled(!last);
    m_finish->setEnabled(last);
    (last ? m_finish : m_next)->setDefault(true);
    setWindowTitle(m_step <= OptionsStep ? KWText::Step(m_step + 1) : KWText::StepOf(m_step + 1, count));
    m_picture->setPixmap(
        ui::Icon(InfoOf(m_model.Kind).picture).ToQt().pixmap(PictureSize, devicePixelRatio()));
}

bool KWWizardSheet::LeavePage()
{
    m_page->Save();
    return m_page->Accept();
}

void KWWizardSheet::Back()
{
    m_page->Save();
    ShowPage(m_step - 1);
}

void KWWizardSheet::Next()
{
    if (LeavePage())
        ShowPage(m_step + 1);
}

void KWWizardSheet::Finish()
{
    if (LeavePage() && KWNewProjectDialog::Build(m_model) && KWNewProjectDialog(m_model, this).Run())
        accept();
}
