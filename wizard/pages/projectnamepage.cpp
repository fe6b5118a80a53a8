#include "wizard/pages/projectnamepage.h"

#include "platform/ui/controls.h"
#include "platform/ui/limitnote.h"
#include "records/version.h"
#include "wizard/texts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

KWProjectNamePage::KWProjectNamePage(KWWizardModel& model)
    : KWWizardPage("projectNamePage", model),
      m_name(ui::LineEdit("projectName")),
      m_version(ui::LineEdit("version")),
      m_hints(ui::CheckBox("hints", "&Include Project Hints")),
      m_sourceControl(ui::RadioButton("sourceControl", "&Source Code Control System")),
      m_architecture(ui::RadioButton("architecture", "Product A&rchitecture")),
      m_example(ui::RadioButton("example", "&Example Project"))
{
    SetContent("Welcome", "This wizard creates a hierarchy of projects for your incidents to belong to.",
               ui::Column{
                   ui::Group("Base the hierarchy on", ui::Column{m_sourceControl, m_architecture, m_example}),
                   ui::Form{{"&Project Name:", m_name}, {"&Version:", m_version}, {ui::Stretch, m_hints}},
               });

    m_name->setText(ui::ToQt(model.ProjectName));
    m_version->setText(ui::ToQt(model.VersionText));
    ui::HoldToLimit(*m_name, model.RoomFor(&KWWizardModel::ProjectName), KWText::ProjectName);
    ui::HoldToLimit(*m_version, KSVersion::NameLimit, KWText::VersionName);
    m_hints->setChecked(model.IncludeHints);
    m_architecture->setChecked(true);
    m_sourceControl->setChecked(model.Kind == KWModelKind::SourceControl);
    m_example->setChecked(model.Kind == KWModelKind::Example);

    for (QRadioButton* choice : {m_sourceControl, m_architecture, m_example})
        connect(choice, &QRadioButton::clicked, this, &KWProjectNamePage::OnChoice);
    OnChoice();
}

void KWProjectNamePage::OnChoice()
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_name, m_version, m_hints})
        control->setEnabled(!m_example->isChecked());

    if (m_sourceControl->isChecked())
        m_model.Kind = KWModelKind::SourceControl;
    else if (m_example->isChecked())
        m_model.Kind = KWModelKind::Example;
    else if (m_model.Kind == KWModelKind::SourceControl || m_model.Kind == KWModelKind::Example)
        m_model.Kind = KWModelKind::Application;
    emit KindChanged();
}

void KWProjectNamePage::Save()
{
    m_model.ProjectName = ui::FromQt(m_name->text().trimmed());
    m_model.VersionText = ui::FromQt(m_version->text().trimmed());
    m_model.IncludeHints = m_hints->isChecked();
}
