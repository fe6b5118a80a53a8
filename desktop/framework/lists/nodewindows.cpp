#include "desktop/framework/lists/nodewindows.h"

#include "desktop/framework/commands.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodetree.h"

#include <QVBoxLayout>

namespace {

constexpr ui::Text ListCaption = "%1 - (%2 items found)";

} // namespace

KSMDIChildWnd::KSMDIChildWnd(KSNodeView* view) : m_view(*view)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&m_view.Widget());
    content->setFocusProxy(&m_view.Widget());
    setWidget(content);

    HandleOnNodes(Cmd::Insert, &KSNode::CanInsert, &KSNode::Insert);
    HandleOnNodes(Cmd::Delete, &KSNode::CanDelete, &KSNode::Delete);
    HandleOnNodes(Cmd::Refresh, &KSNode::CanRefresh, &KSNode::Refresh);
    HandleOnNodes(Cmd::Update, &KSNode::CanUpdate, &KSNode::Update);
    HandleOnNodes(Cmd::Print, &KSNode::CanPrint, [](KSNode& node) { return node.Print(false); });
    HandleOnNodes(Cmd::PrintPreview, &KSNode::CanPrint, [](KSNode& node) { return node.Print(true); });
    HandleOnNodes(Cmd::SendMail, &KSNode::CanSendMail, &KSNode::SendMail);
    HandleOnNodes(Cmd::Copy, &KSNode::CanCopy, &KSNode::Copy);
    HandleOnNodes(Cmd::Cut, &KSNode::CanCut, &KSNode::Cut);
    Handle(Cmd::OpenSelection, [this] { m_view.OpenSelection(); }).When([this] {
        return m_view.HasSelection();
    });
}

void KSMDIChildWnd::HandleOnNodes(const ui::Command& command, KSNodeTest test,
                                  std::function<bool(KSNode&)> run)
{
    Handle(command, [this, test, run] { KSRunOnNodes(GetSelectedNodes(), test, run); }).When([this, test] {
        return m_view.AnySelected(test);
    });
}

KSRights KSMDIChildWnd::SelectedRights() const
{
    KSRights rights = Right::None;
    m_view.AnySelected([&](const KSNode& node) {
        rights |= node.GetRecord() ? node.GetRecord()->Rights : Right::None;
        return rights == Right::All;
    });
    return rights;
}

void KSMDIChildWnd::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    m_view.OnUpdate(sender, code, hint);
}

KSListWindow::KSListWindow(KSNodeList* list, const QString& title, const KSRecordList* records)
    : KSMDIChildWnd(list), m_list(*list), m_title(title)
{
    setWindowIcon(m_list.windowIcon());
    m_list.SetRecordList(records);
    connect(list, &KSNodeList::CountChanged, this, &KSListWindow::UpdateCaption);
    UpdateCaption();
}

KSListWindow::~KSListWindow() = default;

void KSListWindow::SetTitle(const QString& title)
{
    m_title = title;
    UpdateCaption();
}

void KSListWindow::SetRecordList(std::unique_ptr<KSRecordList> records)
{
    m_list.SetRecordList(records.get());
    m_ownRecords = std::move(records);
}

const KSRecordList* KSListWindow::GetRecordList() const
{
    return m_list.GetRecordList();
}

bool KSListWindow::HasRecords() const
{
    return m_list.GetCount() > 0;
}

bool KSListWindow::CollectRecords(KSRecordList& records) const
{
    const KSRecordList* all = GetRecordList();
    if (m_list.HasSelection())
        GetSelectedRecords(records);
    else if (all)
        records.Append(*all);
    return all && records.GetCount() != all->GetCount();
}

void KSListWindow::UpdateCaption()
{
    setWindowTitle(ListCaption(m_title, m_list.GetCount()));
}

KSTreeWindow::KSTreeWindow(KSNodeTree* tree, const QString& title) : KSMDIChildWnd(tree), m_tree(*tree)
{
    setWindowTitle(title);
    setWindowIcon(Icons::Browser);
}

void KSTreeWindow::AddBar(QWidget* bar)
{
    static_cast<QVBoxLayout*>(widget()->layout())->insertWidget(0, bar);
}
