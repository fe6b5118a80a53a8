#include "platform/ui/boxnote.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace ui {
namespace {

struct Place {
    QLayout* layout = nullptr;
    int index = -1;
};

/// The layout that holds the widget itself, among `layout` and those inside it.
Place PlaceOf(QLayout& layout, const QWidget& widget)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget)
            return {&layout, i};
        if (QLayout* inner = item->layout()) {
            if (const Place place = PlaceOf(*inner, widget); place.layout)
                return place;
        }
    }
    return {};
}

/// The label beside the box in a grid stands level with the box, and not with the middle of the box and its
/// note.
void KeepLabelLevel(QGridLayout& grid, const QWidget& box)
{
    for (int i = 0; i < grid.count(); ++i) {
        auto* label = qobject_cast<QLabel*>(grid.itemAt(i)->widget());
        if (!label || label->buddy() != &box)
            continue;
        grid.itemAt(i)->setAlignment(Qt::AlignTop);
        if (!(label->alignment() & Qt::AlignTop))
            label->setMinimumHeight(box.sizeHint().height());
        grid.invalidate();
    }
}

/// Puts a column of the box and the note where the box was. The box keeps its parent, and so its place in
/// the order of the Tab key.
void PutBelow(QWidget& box, QWidget& note)
{
    QLayout* top = box.parentWidget() ? box.parentWidget()->layout() : nullptr;
    const Place place = top ? PlaceOf(*top, box) : Place();
    auto* column = new QVBoxLayout;
    column->setContentsMargins({});
    if (auto* line = qobject_cast<QBoxLayout*>(place.layout)) {
        const int stretch = line->stretch(place.index);
        delete line->takeAt(place.index);
        line->insertLayout(place.index, column, stretch);
    } else if (auto* grid = qobject_cast<QGridLayout*>(place.layout)) {
        int row = 0, gridColumn = 0, rows = 0, columns = 0;
        grid->getItemPosition(place.index, &row, &gridColumn, &rows, &columns);
        delete grid->takeAt(place.index);
        grid->addLayout(column, row, gridColumn, rows, columns);
        KeepLabelLevel(*grid, box);
    } else {
        delete column;
        if (top)
            top->addWidget(&note);
        return;
    }
    column->addWidget(&box, 1);
    column->addWidget(&note);
}

QWidget& MakeNote(QWidget& box, const QString& name)
{
    auto* note = new QWidget(box.parentWidget());
    note->setObjectName(name);
    auto* icon = new QLabel;
    const int size = box.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box).pixmap(size));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel;
    text->setObjectName(name + "Text");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins({});
    row->addWidget(icon);
    row->addWidget(text, 1);
    PutBelow(box, *note);
    return *note;
}

} // namespace

void SetNoteBelow(QWidget& box, const QString& text)
{
    const QString name = box.objectName() + "Note";
    auto* note = box.parentWidget()
                     ? box.parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)
                     : nullptr;
    if (!note && text.isEmpty())
        return;
    if (!note)
        note = &MakeNote(box, name);
    note->findChild<QLabel*>(name + "Text")->setText(text);
    note->setVisible(!text.isEmpty());
}

} // namespace ui
