#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace ui {
namespace {

QWidget* FirstControl(const Item& item)
{
    QLayoutItem* first = item.layout ? item.layout->itemAt(0) : nullptr;
    if (!first)
        return item.widget;
    return first->layout() ? FirstControl(first->layout()) : first->widget();
}

QLayout* Box(QBoxLayout::Direction direction, std::initializer_list<Item> items)
{
    auto* box = new QBoxLayout(direction);
    QLabel* labelBefore = nullptr;
    for (const Item& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.growth);
        else if (item.layout)
            box->addLayout(item.layout, item.growth);
        else
            box->addStretch(std::max(item.growth, 1));

        if (labelBefore && labelBefore->textFormat() != Qt::PlainText)
            labelBefore->setBuddy(FirstControl(item));
        labelBefore = qobject_cast<QLabel*>(item.widget);
    }
    return box;
}

/// Makes the label lead to the field, and stand level with its first line.
void Introduce(QLabel& label, const Item& field)
{
    QWidget* control = FirstControl(field);
    label.setBuddy(control);
    if (control && (control->sizePolicy().expandingDirections() & Qt::Vertical)) {
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setContentsMargins(0, label.fontMetrics().descent(), 0, 0);
    }
}

} // namespace

Item::Item(const QString& label) : widget(new QLabel(label)) {}

void Item::AttachTo(QWidget* parent) const
{
    parent->setLayout(layout ? layout : Column{*this}.layout);
}

void Item::AttachWithoutMarginsTo(QWidget* parent) const
{
    AttachTo(parent);
    parent->layout()->setContentsMargins({});
}

Item Grow(Item item, int share)
{
    item.growth = share;
    return item;
}

Row::Row(std::initializer_list<Item> items) : Item(Box(QBoxLayout::LeftToRight, items)) {}

Column::Column(std::initializer_list<Item> items) : Item(Box(QBoxLayout::TopToBottom, items)) {}

Form::Form(std::initializer_list<std::initializer_list<Item>> lines)
{
    auto* grid = new QGridLayout;
    layout = grid;
    int columns = 2;
    for (const auto& line : lines)
        columns = std::max(columns, static_cast<int>(line.size()));
    for (int column = 1; column < columns; column += 2)
        grid->setColumnStretch(column, 1);

    int row = 0;
    for (const auto& line : lines) {
        int column = 0;
        for (const Item& item : line) {
            const bool isLast = &item + 1 == line.end();
            const int span = isLast ? columns - column : 1;
            if (item.widget)
                grid->addWidget(item.widget, row, column, 1, span);
            else if (item.layout)
                grid->addLayout(item.layout, row, column, 1, span);
            if (auto* label = qobject_cast<QLabel*>(item.widget); label && column % 2 == 0 && !isLast) {
                Introduce(*label, (&item)[1]);
                if (column > 0) // It must stand nearer to its own control than to the one before.
                    label->setIndent(label->fontMetrics().averageCharWidth() * 2);
            }
            if (item.growth > 0)
                grid->setRowStretch(row, item.growth);
            ++column;
        }
        ++row;
    }
}

Item Group(const QString& title, const Item& content)
{
    auto* group = new QGroupBox(title);
    content.AttachTo(group);
    return group;
}

} // namespace ui
