// A document as it stands inside another program's: its bytes, its size and its picture.
#pragma once

#include <QSize>

class QPainter;
class QRect;

namespace core {
class Archive;
}

namespace ui {
class Document;
}

class KSServerItem {
public:
    /// The document must outlive the item.
    explicit KSServerItem(ui::Document& document) : m_document(document) {}

    /// The same bytes as the document's file.
    void Serialize(core::Archive& archive);

    /// In hundredths of a millimetre.
    static QSize OnGetExtent() { return {3000, 3000}; }

    /// Fills `bounds` with a framed sheet that bears the document's title.
    void OnDraw(QPainter& painter, const QRect& bounds) const;

private:
    ui::Document& m_document;
};
