// The base of every entity's document.
#pragma once

#include "desktop/framework/hints/updatehint.h"
#include "platform/ui/document.h"

/// Holds one record of the cache and shows it in form views. It makes, opens, stores, refreshes and deletes
/// any entity; a derived class gives the title and adds its own commands.
///
/// The document closes when its record dies. Until it is deleted, GetRecord is then null.
class KSDocument : public ui::Document, public KSUpdateListener {
public:
    explicit KSDocument(KSEntity entity);

    KSEntity Entity() const { return m_entity; }
    KSRecord* GetRecord() const { return m_record; }

    /// Views that are open show the new record. One that was held before and is untouched is discarded.
    virtual void SetRecord(KSRecord& record);

    /// Marks those parts of the record as changed.
    void SetRecordModified(KSRecordBits parts);
    bool IsModified() const;

    /// True while the document discards its own record, which is then no reason to close it.
    bool IsDeleting() const { return m_deleting; }

    /// Before a store, whose views have been saved: the forms cut each value that cannot be stored, after
    /// a message. False when one is refused.
    bool FitViews();

    /// Builds the title anew.
    void SetTitle();
    void ActivateFrame();

    /// Passes the news on to the views.
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

    bool OnNewDocument() override;

    /// When the cache has the file's record already, that one's document opens instead, and this fails.
    bool OnOpenDocument(const std::filesystem::path& path) override;

    /// Writes the file only; the data source is not touched.
    bool OnSaveDocument(const std::filesystem::path& path) override;

    /// Offers to store the changes, if the settings want that; the answer No discards them. Changes that
    /// nobody was asked about stay in the cache.
    bool SaveModified() override;

    /// SaveViews, or, for a new record that a view refuses to take what it shows, the offer to throw the
    /// record away; true once it is gone. The window of a record that cannot be stored would never close.
    bool SaveViewsOrDiscard();

    // The commands; false for a failure or Cancel. The views have been saved before a command gets here.
    virtual bool InsertRecord() { return UpdateRecord(); }
    virtual bool UpdateRecord();
    virtual bool RefreshRecord();
    virtual bool DeleteRecord();
    virtual bool ExportRecord();
    virtual bool PrintRecord(bool preview);
    virtual bool SendRecord();

protected:
    /// The title without the mark of a changed record.
    virtual QString MakeTitle(const KSRecord& record) const = 0;

    /// `pattern` filled with the name, or with "<Unknown>" when that is empty.
    static QString TitleOf(ui::Text pattern, std::string_view name);

    /// Reads the record again, or forgets one that was never stored, after which GetRecord is null.
    virtual void DiscardChanges();

    void Serialize(core::Archive& archive) override;
    void DeleteContents() override;

private:
    ui::CommandHandler& HandleOnSaved(const ui::Command& command, std::function<void()> run);
    bool HasStoredRecord() const;
    bool IsUntouched() const;
    /// For a new record: true when the user chooses to throw it away, which is then done.
    bool OfferToDiscard();
    void Discard();

    KSEntity m_entity;
    KSWatch<KSRecord> m_record;
    bool m_deleting = false;
};
