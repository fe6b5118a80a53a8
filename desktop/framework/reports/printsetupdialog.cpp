#include "desktop/framework/reports/printsetupdialog.h"

#include "desktop/framework/reports/texts.h"
#include "platform/ui/controls.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messages.h"
#include "platform/ui/printsetup.h"
#include "platform/ui/text.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

KSPrintSetupDialog::KSPrintSetupDialog(QWidget* parent)
    : Dialog("printSetupDialog", "Print Setup", parent),
      m_printer(ui::ComboBox("printer")),
      m_folder(ui::LineEdit("folder")),
      m_browse(ui::Button("browse", "&Browse...", [this] { BrowseForFolder(); })),
      m_paper(ui::ComboBox("paper"))
{
    SetContent(ui::Form{
        {"&Printer:", m_printer},
        {"&Folder:", ui::Row{ui::Grow(m_folder), m_browse}},
        {"Paper &size:", m_paper},
    });
    SetHelpTopic("printing");
    m_folder->setMinimumWidth(40 * fontMetrics().averageCharWidth());

    const auto setup = ui::PrintSetup::Load();
    m_printer->addItems(QPrinterInfo::availablePrinterNames());
    int printer = m_printer->findText(setup.printer);
    if (printer < 0)
        printer = m_printer->findText(QPrinterInfo::defaultPrinterName());
    m_printer->addItem("PDF file");
    m_printer->setCurrentIndex(setup.toPdf || printer < 0 ? m_printer->count() - 1 : printer);
    m_folder->setText(setup.pdfFolder);

    for (const auto size : {QPageSize::A4, QPageSize::A3, QPageSize::Letter, QPageSize::Legal})
        m_paper->addItem(QPageSize::key(size), size);
    m_paper->setCurrentIndex(std::max(m_paper->findData(setup.paper.id()), 0));

    EnableFolder();
    connect(m_printer, &QComboBox::currentIndexChanged, this, &KSPrintSetupDialog::EnableFolder);
}

bool KSPrintSetupDialog::IsPdfChosen() const
{
    return m_printer->currentIndex() == m_printer->count() - 1;
}

void KSPrintSetupDialog::EnableFolder()
{
    m_folder->setEnabled(IsPdfChosen());
    m_browse->setEnabled(IsPdfChosen());
}

void KSPrintSetupDialog::BrowseForFolder()
{
    if (const auto folder =
            ui::AskFolder(ui::PrintSetup::PdfKind, "Folder for PDF Files", ui::FromQt(m_folder->text())))
        m_folder->setText(ui::ToQt(folder->native()));
}

void KSPrintSetupDialog::accept()
{
    const QFileInfo folder(m_folder->text());
    if (IsPdfChosen() && !(folder.isDir() && folder.isWritable())) {
        ui::Warn(KSPrintText::BadFolder);
        m_folder->setFocus();
        return;
    }
    const ui::PrintSetup setup{
        .printer = IsPdfChosen() ? QString() : m_printer->currentText(),
        // Where there was no printer to pass over, one that is installed later is used.
        .toPdf = IsPdfChosen() && m_printer->count() > 1,
        .pdfFolder = folder.absoluteFilePath(),
        .paper = static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt()),
    };
    if (setup.Save())
        Dialog::accept();
    else
        ui::ShowError(KSPrintText::SetupNotSaved);
}
