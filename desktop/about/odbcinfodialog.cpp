#include "desktop/about/odbcinfodialog.h"

#include "engine/kordata.h"
#include "platform/ui/controls.h"
#include "records/dbversioninfo.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>

namespace {

constexpr int ValueWidthInCharacters = 30;

} // namespace

KSODBCInfoDialog::KSODBCInfoDialog(QWidget* parent) : ui::Dialog("odbcInfoDialog", "ODBC Information", parent)
{
    KSDBVersionInfo info;
    const bool connected = KEDBVersion(&info) == KEResult::Ok;

    // One width for all values, so that the groups line up.
    const int valueWidth = fontMetrics().averageCharWidth() * ValueWidthInCharacters;
    const auto value = [&](const char* name, const std::string& text) {
        QLabel* label = ui::Label(name, connected ? ui::ToQt(text) : QString());
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setMinimumWidth(std::max(valueWidth, label->sizeHint().width()));
        return label;
    };
    const auto caption = [width =
                              fontMetrics().horizontalAdvance("SAG CLI Conformance: ")](const char* text) {
        auto* label = new QLabel(text);
        label->setFixedWidth(width);
        return label;
    };

    SetContent(
        ui::Column{
            ui::Form{{"Data Source:", value("dataSource", info.DataSourceName)}},
            ui::Group("ODBC", ui::Form{{caption("Version:"), value("odbcVersion", info.OdbcVersion)},
                                       {caption("API Conformance:"),
                                        value("apiConformance", std::to_string(info.ApiConformance))},
                                       {caption("SAG CLI Conformance:"),
                                        value("sagCliConformance", std::to_string(info.SagCliConformance))}}),
            ui::Group(
                "ODBC Driver",
                ui::Form{{caption("Name:"), value("driverName", info.DriverName)},
                         {caption("Version:"), value("driverVersion", info.DriverVersion)},
                         {caption("ODBC Version:"), value("driverOdbcVersion", info.DriverOdbcVersion)}}),
            ui::Group("DBMS", ui::Form{{caption("Name:"), value("dbmsName", info.DbmsName)},
                                       {caption("Version:"), value("dbmsVersion", info.DbmsVersion)},
                                       {caption("Database:"), value("database", info.DatabaseName)},
                                       {caption("Server:"), value("server", info.ServerName)}})},
        QDialogButtonBox::Ok);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
