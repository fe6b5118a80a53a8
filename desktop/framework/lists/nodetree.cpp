#include "desktop/framework/lists/nodetree.h"

#include "desktop/framework/lists/nodetreemodel.h"
#include "records/project.h"

KSNodeTree::KSNodeTree(const KSRecordList& roots, std::uint32_t relations)
    : m_model(new KSNodeTreeModel(roots, relations, this))
{
    setObjectName("tree");
    Attach(*m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);

    connect(m_model, &KSNodeModel::RecordsDied, this, &KSNodeTree::Reconcile);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        m_model->SetSelected(selectedIndexes().value(0));
        emit SelectionChanged();
    });
    Reconcile();
}

void KSNodeTree::OnUpdate(const QObject*, KSUpdate code, const KSUpdateHint*)
{
    if (code != KSUpdate::QueriesChanged && code != KSUpdate::QueryStarted)
        Reconcile();
}

void KSNodeTree::Reconcile()
{
    const KSNodePtr selected = GetSelectedNode();
    const QPersistentModelIndex parent = currentIndex().parent();
    m_model->Reconcile();
    viewport()->update();
    if (HasSelection())
        return;

    // The selected record may have moved to another branch.
    Quietly([&] {
        if (!selected || !selected->IsAlive() || !SelectRecord(*selected->GetRecord()))
            setCurrentIndex(parent.isValid() ? QModelIndex(parent) : m_model->index(0, 0));
    });
    if (!HasSelection())
        emit SelectionChanged();
}

QModelIndexList KSNodeTree::FindNodes(const KSRecord& record) const
{
    return m_model->Find(record);
}

QModelIndex KSNodeTree::Reveal(const KSRecord& record)
{
    const auto* project = dynamic_cast<const KSProject*>(&record);
    const QModelIndex parent =
        project && project->GetParent() ? Reveal(*project->GetParent()) : QModelIndex();
    if (parent.isValid() && m_model->rowCount(parent) > 0)
        expand(parent);
    return FindNodes(record).value(0);
}

bool KSNodeTree::SelectRecord(const KSRecord& record)
{
    const QModelIndex place = Reveal(record);
    if (place.isValid()) {
        setCurrentIndex(place);
        scrollTo(place);
    }
    return place.isValid();
}

void KSProjectTree::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    KSNodeTree::OnUpdate(sender, code, hint);
    if ((code == KSUpdate::Created || code == KSUpdate::Fetched) && hint && hint->Type == KSEntity::Project &&
        hint->Record())
        expand(Reveal(*hint->Record()));
}

void KSSourceTree::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    KSNodeTree::OnUpdate(sender, code, hint);
    if (code == KSUpdate::Fetched && hint && hint->Record())
        expand(Reveal(*hint->Record()));
}
