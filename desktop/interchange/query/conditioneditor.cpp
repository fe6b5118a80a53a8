#include "desktop/interchange/query/conditioneditor.h"

#include "desktop/interchange/query/columnvalues.h"
#include "desktop/interchange/query/condition/values.h"
#include "desktop/interchange/query/whereclauseedit.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/textlimit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

ui::Item Titled(const QString& title, QWidget* control)
{
    auto* label = new QLabel(title);
    label->setBuddy(control);
    return ui::Column{label, ui::Grow(control)};
}

} // namespace

KSConditionEditor::KSConditionEditor()
    : m_available(ui::Make<QListWidget>("availableColumns")),
      m_selected(ui::Make<QListWidget>("selectedColumns")),
      m_add(ui::Button("add", "&Add >>", [this] { Add(); })),
      m_remove(ui::Button("remove", "<< Re&move", [this] { Remove(); })),
      m_operand(ui::ComboBox("operand")),
      m_value(ui::LineEdit("value")),
      m_pick(ui::Button("pickValues", "...", [this] { PickValues(); })),
      m_and(ui::Button("and", "A&nd", [this] { SetConnector(KSConnector::And); })),
      m_or(ui::Button("or", "Or", [this] { SetConnector(KSConnector::Or); })),
      m_text(new KSWhereClauseEdit),
      m_fault(ui::Label("fault"))
{
    ui::Column{
        ui::Grow(ui::Row{Titled("Available &Columns", m_available),
                         ui::Column{ui::Stretch, m_add, m_remove, ui::Stretch},
                         Titled("Selected Co&lumns", m_selected)},
                 2),
        ui::Group("Condition", ui::Form{{"O&perand", m_operand, "&Value",
                                         ui::Row{ui::Grow(m_value), m_pick, m_and, m_or}}}),
        ui::Grow(Titled("&Where Clause:", m_text)),
        m_fault,
    }
        .AttachWithoutMarginsTo(this);

    const QFontMetrics metrics = fontMetrics();
    for (const std::string_view text : KSOperators)
        m_operand->addItem(ui::ToQt(text));
    m_operand->setMaxVisibleItems(m_operand->count());
    m_operand->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui::LiftLengthCap(*m_value);
    m_value->setMinimumWidth(42 * metrics.averageCharWidth());
    m_pick->setFixedWidth(m_pick->sizeHint().height() * 5 / 4);
    m_pick->setToolTip("Pick from the possible values");
    m_pick->setAccessibleName("Possible values");
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_text->setMinimumHeight(5 * metrics.lineSpacing());
    m_fault->setWordWrap(true);
    Connect();
}

KSConditionEditor::~KSConditionEditor()
{
    // A control that is destroyed with the focus in it reports being left.
    m_text->OnLeave = nullptr;
    m_value->disconnect(this);
}

void KSConditionEditor::Connect()
{
    m_text->OnLeave = [this] { Sync(); };
    connect(m_value, &QLineEdit::editingFinished, this, &KSConditionEditor::Sync);
    connect(m_operand, &QComboBox::activated, this, &KSConditionEditor::Sync);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &KSConditionEditor::Add);
    connect(m_selected, &QListWidget::itemSelectionChanged, this, [this] {
        if (const auto items = m_selected->selectedItems(); !items.isEmpty())
            SelectCondition(m_selected->row(items.first()));
    });
    // The arrow keys leave the focus in the list, or they would get no further than one row.
    connect(m_selected, &QListWidget::itemClicked, this, &KSConditionEditor::SelectValueText);
}

void KSConditionEditor::Edit(KSTableInfo table, std::string_view where)
{
    m_table = std::move(table);
    std::ranges::sort(m_table.Columns, core::LessNoCase(), &KSColumnInfo::Name);
    m_available->clear();
    for (const KSColumnInfo& column : m_table.Columns)
        m_available->addItem(ui::ToQt(column.Name));
    m_available->setCurrentRow(0);

    m_text->SetText(where);
    ReadText();
    if (m_root)
        ShowTree();
}

std::optional<std::string> KSConditionEditor::ReadClause()
{
    Sync();
    // The text is what counts: anything may have been typed as a value.
    const KSParsedCondition parsed = KSParseCondition(m_text->GetText());
    if (!parsed.root) {
        m_text->ShowFault(parsed);
        return std::nullopt;
    }
    parsed.root->Qualify(m_table.Name);
    const std::string condition = parsed.root->Write();
    return condition.empty() ? condition : "WHERE " + condition;
}

void KSConditionEditor::Sync()
{
    if (m_text->GetText() != m_syncedText)
        ReadText();
    else if (m_current)
        ReadConditionControls();
}

void KSConditionEditor::ReadText()
{
    m_syncedText = m_text->GetText();
    KSParsedCondition parsed = KSParseCondition(m_syncedText);
    m_current = nullptr;
    m_root = std::move(parsed.root);
    if (m_root)
        m_root->Qualify(m_table.Name);
    m_fault->setText(KSWhereClauseEdit::Explain(parsed.fault));
    m_fault->setVisible(!m_root);
    ListConditions();
    ShowCondition();
}

void KSConditionEditor::ReadConditionControls()
{
    const std::string operand = ui::FromQt(m_operand->currentText());
    const std::string value = ui::FromQt(m_value->text());
    if (operand == m_current->Operator && value == m_current->Value)
        return;
    m_current->Operator = operand;
    m_current->Value = m_current->HasListOperator() ? KSAsList(value) : KSAsSingleValue(value);
    ShowCondition();
    ShowTree();
}

void KSConditionEditor::SelectCondition(int row)
{
    Sync();
    if (row >= m_selected->count())
        return;
    m_current = m_root->CollectConditions().at(row);
    const KSColumnInfo* column = CurrentColumn();
    if (column)
        m_available->setCurrentRow(static_cast<int>(column - m_table.Columns.data()));
    if (m_current->Operator.empty())
        m_current->Operator = "=";
    if (m_current->Value.empty() && column)
        m_current->Value = KSDefaultValue(*column);

    const QSignalBlocker quiet(m_selected);
    m_selected->setCurrentRow(row);
    ShowCondition();
    ShowTree();
}

void KSConditionEditor::Add()
{
    Sync();
    if (!m_root || !m_available->currentItem())
        return;
    KSCondition& condition = m_root->AddChild();
    condition.Table = m_table.Name;
    condition.Column = ui::FromQt(m_available->currentItem()->text());
    ListConditions();
    SelectCondition(m_selected->count() - 1);
    SelectValueText();
}

void KSConditionEditor::Remove()
{
    Sync();
    if (!m_current)
        return;
    std::exchange(m_current, nullptr)->Remove();
    ListConditions();
    ShowCondition();
    ShowTree();
}

void KSConditionEditor::SetConnector(KSConnector connector)
{
    Sync();
    if (!m_current)
        return;
    m_current->Connector = connector;
    ShowTree();
}

void KSConditionEditor::PickValues()
{
    Sync();
    const KSColumnInfo* column = CurrentColumn();
    if (const auto value = column ? KSPickValues(*m_current, *column) : std::nullopt) {
        m_current->Value = *value;
        ShowCondition();
        ShowTree();
    }
}

void KSConditionEditor::ListConditions()
{
    const QSignalBlocker quiet(m_selected);
    m_selected->clear();
    if (!m_root)
        return;
    for (const KSCondition* condition : m_root->CollectConditions())
        m_selected->addItem(ui::ToQt(condition->Column));
}

void KSConditionEditor::ShowCondition()
{
    m_operand->setCurrentIndex(m_current ? m_operand->findText(ui::ToQt(m_current->Operator)) : -1);
    m_value->setText(m_current ? ui::ToQt(m_current->Value) : QString());
    m_value->setCursorPosition(0);
    EnableControls();
}

void KSConditionEditor::ShowTree()
{
    m_text->SetText(m_root->Write());
    m_syncedText = m_text->GetText();
    if (m_current)
        m_text->Select(m_root->Measure(*m_current));
}

void KSConditionEditor::EnableControls()
{
    m_add->setEnabled(m_root && m_available->count() > 0);
    for (QWidget* control : std::initializer_list<QWidget*>{m_remove, m_operand, m_value})
        control->setEnabled(m_current);
    m_pick->setEnabled(m_current && KSHasValueList(*m_current));
    for (QPushButton* connector : {m_and, m_or})
        connector->setEnabled(m_current && m_current->GetPrevious());
}

void KSConditionEditor::SelectValueText()
{
    m_value->setFocus();
    m_value->selectAll();
    const KSColumnInfo* column = CurrentColumn();
    const QString text = m_value->text();
    if (!column || !column->GetQuoteChar() || text.startsWith('$'))
        return;
    const int first = static_cast<int>(text.indexOf(column->GetQuoteChar()));
    const int last = static_cast<int>(text.lastIndexOf(column->GetQuoteChar()));
    if (first >= 0)
        m_value->setSelection(first + 1, (last > first ? last : static_cast<int>(text.size())) - first - 1);
}

const KSColumnInfo* KSConditionEditor::CurrentColumn() const
{
    const auto found = std::ranges::find_if(m_table.Columns, [this](const KSColumnInfo& column) {
        return m_current && core::EqualNoCase(column.Name, m_current->Column);
    });
    return found != m_table.Columns.end() ? &*found : nullptr;
}
