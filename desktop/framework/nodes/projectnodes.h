// The nodes of a project, and of its versions.
#pragma once

#include "desktop/framework/nodes/entitynodes.h"

class KSProject;
class KSVersion;

class KSProjectNode : public KSEntityNode {
public:
    static const KSNodeKind& Kind();
    explicit KSProjectNode(KSProject& project, const KSNodeKind& kind = Kind());

    std::string GetCaption() const override;

    /// The pictures tell whether the project has incidents, or one below it has.
    ui::Icon GetImage() const override;
    ui::Icon GetSelectedImage() const override;

    /// Makes it the project that new incidents start in.
    void OnSelect() override;
};

/// A project as another's related project.
class KSChildProjectNode : public KSProjectNode, public KSRelationHolder {
public:
    static const KSNodeKind& Kind();
    explicit KSChildProjectNode(KSProject& project, KSRelation* relation = nullptr);

    std::string GetCaption() const override;
    bool Delete() override { return AdviseToDetach(); }
};

class KSVersionNode : public KSNode {
public:
    static const KSNodeKind& Kind();
    explicit KSVersionNode(KSVersion& version);
};
