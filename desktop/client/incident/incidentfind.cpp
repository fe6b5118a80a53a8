// KMIncidentDocument's search through the texts of its incident.
#include "desktop/client/incident/incidentdocument.h"

#include "desktop/client/forms/formwindow.h"
#include "desktop/client/forms/manageview.h"
#include "desktop/framework/commands.h"
#include "records/incident.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

struct Place {
    std::string text;
    const ui::Command* page; ///< Null for the header.
    const char* control;
};

std::vector<Place> PlacesOf(const KSIncident& incident)
{
    const ui::Command* attributes = &Cmd::IncidentAttributesPage;
    return {
        {incident.IncidentID == NullInt ? "" : std::to_string(incident.IncidentID), nullptr, "number"},
        {incident.IncidentName, nullptr, "track"},
        {incident.ProjectName, nullptr, "project"},
        {incident.VersionName, nullptr, "version"},
        {incident.Subject, nullptr, "subject"},
        {incident.Description, &Cmd::IncidentDescriptionPage, "text"},
        {incident.Resolution, &Cmd::IncidentResolutionPage, "text"},
        {incident.WorkAround, &Cmd::IncidentWorkaroundPage, "text"},
        {incident.RequestID, attributes, "requested"},
        {incident.AssignID, attributes, "assigned"},
        {incident.ChangeID, attributes, "changedBy"},
        {incident.Status, attributes, "status"},
        {incident.Category, attributes, "category"},
        {incident.Priority, attributes, "priority"},
        {incident.Severity, attributes, "severity"},
    };
}

/// How many positions the text takes in a box, where a line end is always one.
int LengthInBox(std::string_view text)
{
    return static_cast<int>(ui::ToQt(text).replace("\r\n", "\n").size());
}

void Select(QWidget& control, int start, int length)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        line->setSelection(start, length);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&control)) {
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(std::min(start + length, lines->document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        lines->setTextCursor(cursor);
    }
}

void ShowHit(KMDocument& document, const Place& place, std::size_t offset, std::string_view text)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    KMFormWindow* window = document.FormWindow();
    const bool keysAreOutside = focused && window && !window->isAncestorOf(focused);
    if (!window || (place.page && !window->SelectView(*place.page)))
        return;

    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        line->deselect();
    QWidget* holder = place.page ? static_cast<QWidget*>(window->PageView()) : window;
    QWidget* control = holder->findChild<QWidget*>(place.control);
    // The keys stay in the search box: a further Return must search on, not replace the hit.
    (keysAreOutside && focused ? focused.data() : control)->setFocus();
    Select(*control, LengthInBox(std::string_view(place.text).substr(0, offset)), LengthInBox(text));
}

} // namespace

bool KMIncidentDocument::Find(const std::string& text)
{
    const std::vector<Place> places = PlacesOf(*GetIncident());
    const int count = static_cast<int>(places.size());
    // The field of the cursor comes first and last: after the cursor, and then before it.
    for (int step = 0; step <= count; ++step) {
        const int field = (m_findCursor.field + step) % count;
        const Place& place = places[static_cast<std::size_t>(field)];
        const std::size_t offset = place.text.find(text, step == 0 ? m_findCursor.position : 0);
        if (offset != std::string::npos) {
            m_findCursor = {field, offset + text.size()};
            ShowHit(*this, place, offset, text);
            return true;
        }
    }
    return false;
}
