#include "desktop/interchange/query/querybuilderdialog.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/interchange/query/conditioneditor.h"
#include "desktop/interchange/query/texts.h"
#include "engine/kordata.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr struct {
    KSQueryKind kind;
    std::string_view table;
} QueryTables[] = {
    {KSQueryKind::Accounts, "Account"},      {KSQueryKind::Contacts, "Contact"},
    {KSQueryKind::Incidents, "Incident"},    {KSQueryKind::Projects, "Project"},
    {KSQueryKind::Groups, "Group_Security"}, {KSQueryKind::Users, "Users"},
};

} // namespace

KSQueryBuilderDialog::KSQueryBuilderDialog(const KSQueryPtr& query, QWidget* parent)
    : Dialog("queryBuilder", "Query Builder", parent),
      m_query(query),
      m_fixedKind(query->Kind),
      m_resultType(ui::ComboBox("resultType")),
      m_title(ui::ComboBox("title")),
      m_condition(new KSConditionEditor)
{
    m_title->setEditable(true);
    m_title->setInsertPolicy(QComboBox::NoInsert);
    m_title->setCompleter(nullptr);
    // The box would take a typed title for a choice of that query, whose condition would replace the user's.
    disconnect(m_title->lineEdit(), &QLineEdit::editingFinished, m_title, nullptr);

    SetContent(ui::Column{
        ui::Form{{"R&esult Type", m_resultType, "&Title", m_title}},
        ui::Grow(m_condition),
    });
    OkButton()->setText("&Run");
    OkButton()->setDefault(true);
    ButtonBox().addButton(ui::Button("open", "&Open...", [this] { Open(); }), QDialogButtonBox::ActionRole);
    ButtonBox().addButton(ui::Button("save", "&Save...", [this] { Save(); }), QDialogButtonBox::ActionRole);
    SetHelpTopic("queries");

    int number = 1;
    while (IsTitleTaken(QueryTexts::FreshTitle(number)))
        ++number;
    m_query->Title = ui::FromQt(QueryTexts::FreshTitle(number));
    ListResultTypes();
    Load(m_query);

    connect(m_resultType, &QComboBox::currentIndexChanged, this, [this] { EditCondition({}); });
    connect(m_title, &QComboBox::activated, this, [this](int index) {
        if (const KSQueryPtr chosen = m_titled.at(index); chosen != m_selected)
            Load(chosen);
    });
}

void KSQueryBuilderDialog::ListResultTypes()
{
    KSTableList tables;
    DisplayErrorMessage(KEFetchTables(&tables));
    for (const auto& [kind, name] : QueryTables) {
        // No window shows groups that a query found, so only printing asks for them.
        const auto table = std::ranges::find(tables, name, &KSTableInfo::Name);
        if (table == tables.end() || (kind == KSQueryKind::Groups && kind != m_fixedKind))
            continue;
        m_resultTypes.push_back({kind, *table});
        m_resultType->addItem(ui::ToQt(table->DisplayName));
    }
    m_resultType->setEnabled(m_fixedKind == KSQueryKind::None);
}

void KSQueryBuilderDialog::ListTitles()
{
    m_titled = {m_query};
    for (const KSQueryPtr& saved : App().Settings().Templates) {
        if (Fits(saved->Kind))
            m_titled.push_back(saved);
    }
    std::ranges::stable_sort(m_titled, core::LessNoCase(), &KSQuery::Title);
    m_title->clear();
    for (const KSQueryPtr& query : m_titled)
        m_title->addItem(ui::ToQt(query->Title));
    m_title->setCurrentIndex(static_cast<int>(std::ranges::find(m_titled, m_selected) - m_titled.begin()));
}

void KSQueryBuilderDialog::Load(const KSQueryPtr& query)
{
    m_selected = query;
    ListTitles();
    auto type = std::ranges::find(m_resultTypes, query->Kind, &ResultType::kind);
    if (type == m_resultTypes.end())
        type = std::ranges::find(m_resultTypes, KSQueryKind::Incidents, &ResultType::kind);
    m_resultType->setCurrentIndex(static_cast<int>(type - m_resultTypes.begin()));
    EditCondition(query->Where);
}

void KSQueryBuilderDialog::EditCondition(std::string_view where)
{
    const int index = m_resultType->currentIndex();
    m_condition->Edit(index >= 0 ? m_resultTypes[index].table : KSTableInfo(), where);
}

std::optional<KSQuery> KSQueryBuilderDialog::ReadControls()
{
    const std::optional<std::string> where = m_condition->ReadClause();
    if (!where)
        return std::nullopt;
    KSQuery query = *m_selected;
    query.Where = *where;
    if (const int index = m_resultType->currentIndex(); index >= 0)
        query.Kind = m_resultTypes[index].kind;

    // Menus, windows and the profile know a query by its title.
    const QString title = m_title->currentText().trimmed();
    if (title != ui::ToQt(query.Title) && IsTitleTaken(title)) {
        ui::Warn(QueryTexts::TitleInUse(title));
        m_title->setFocus();
        return std::nullopt;
    }
    if (!title.isEmpty())
        query.Title = ui::FromQt(title);
    return query;
}

void KSQueryBuilderDialog::accept()
{
    if (std::optional<KSQuery> query = ReadControls()) {
        *m_selected = std::move(*query);
        Dialog::accept();
    }
}

void KSQueryBuilderDialog::Open()
{
    const auto path = ui::AskFileToRead(KSQuery::FileKind, QueryTexts::OpenCaption, QueryTexts::FileFilter,
                                        App().Settings().QueryDirectory);
    if (!path)
        return;
    KSQuery loaded;
    if (!loaded.Load(*path))
        return ui::ShowError(QueryTexts::CannotRead(path->native()));
    if (!Fits(loaded.Kind))
        return ui::ShowError(QueryTexts::WrongKind);

    m_selected = m_query;
    const std::string title = loaded.Title;
    for (int number = 1; IsTitleTaken(ui::ToQt(loaded.Title)); ++number)
        loaded.Title = ui::FromQt(QueryTexts::NumberedTitle(title, number));
    *m_query = std::move(loaded);
    Load(m_query);
}

void KSQueryBuilderDialog::Save()
{
    std::optional<KSQuery> query = ReadControls();
    if (!query)
        return;
    const std::filesystem::path start =
        query->FileName.empty() ? std::filesystem::path(App().Settings().QueryDirectory) : query->FileName;
    // Only files named *.kmf are listed as saved queries.
    const auto path = ui::AskFileToWrite(KSQuery::FileKind, QueryTexts::SaveCaption, QueryTexts::FileFilter,
                                         start, KSQuery::Extension, ui::Extension::Always);
    if (!path)
        return;
    if (!query->Save(*path))
        return ui::ShowError(QueryTexts::CannotWrite(path->native()));
    *m_selected = std::move(*query);
    ListTitles();
}

bool KSQueryBuilderDialog::Fits(KSQueryKind kind) const
{
    if (m_fixedKind != KSQueryKind::None)
        return kind == m_fixedKind;
    return kind == KSQueryKind::None || std::ranges::count(m_resultTypes, kind, &ResultType::kind) > 0;
}

bool KSQueryBuilderDialog::IsTitleTaken(const QString& title) const
{
    return std::ranges::any_of(App().Settings().Templates, [&](const KSQueryPtr& saved) {
        return saved != m_selected && title.compare(ui::ToQt(saved->Title), Qt::CaseInsensitive) == 0;
    });
}
