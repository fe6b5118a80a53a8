// The application object that both desktop programs derive from.
//
// It only ties its parts together: the session, the settings, the cache, the batch and the documents each
// have a header of their own, and so should whatever else grows beside them.
#pragma once

#include "desktop/errors/errordisplay.h"
#include "desktop/framework/operations/operations.h"
#include "platform/ui/command.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class KSBatchState;
class KSDocument;
class KSQuery;
class KSRecordCache;
class KSReport;
class KSSession;
class KSSettings;
class KSUpdateHint;
class KSUpdateListener;
class QWidget;
enum class KSQueryKind : std::int32_t;
enum class KSUpdate;
enum class KSWindowOwner;

namespace ui {
class ChildWindow;
class DocumentManager;
} // namespace ui

/// One exists at a time, on the thread that owns the windows. It must outlive the main window.
class KSApp : public ui::CommandTarget, public KSOperations {
public:
    /// The administrator's program logs on as administrator.
    explicit KSApp(KSWindowOwner program);
    KSApp(const KSApp&) = delete;
    ~KSApp() override;

    KSWindowOwner Program() const { return m_program; }
    KSSession& Session() const { return *m_session; }
    KSSettings& Settings() const { return *m_settings; }
    KSRecordCache& Cache() const { return *m_cache; }
    KSBatchState& Batch() const { return *m_batch; }
    ui::DocumentManager& Documents() const { return *m_documents; }

    // Start and end

    /// The life of the program, from InitInstance to ExitInstance. Gives the exit status.
    int Run();

    /// A derived class calls this first, then makes its main window and logs on.
    virtual bool InitInstance();
    void ExitInstance();

    /// Offers to store every change, then saves the settings. False keeps the main window open.
    bool SaveAllModified();
    virtual bool SaveSettings();

    /// Shows the main window, maximised if it was the last time.
    void ShowMainWindow() const;

    // The logon chain. A derived class's Logon goes on with the three steps that follow it here.

    /// Asks until a logon succeeds or is cancelled. Another data source or user starts with an empty cache.
    virtual bool Logon();
    virtual bool ReadDatasourceSettings();
    virtual bool ApplyServiceSettings();

    /// Fetches the configuration, the report definitions and the users.
    virtual bool RefreshCommonLists();
    virtual bool LogonSourceControl();
    virtual bool Logoff();

    /// True when there is a connection, if need be after offering a logon.
    bool CheckConnection();

    // Queries and data files

    /// Stores the changes to the cached records of the query's kind, then fetches; `results` may be null.
    virtual bool RunQuery(const std::shared_ptr<KSQuery>& query, KSRecordList* results);

    /// Adds the cached records that contain the text.
    virtual bool FindTextInLists(std::string_view text, KSRecordList& results);
    virtual bool Import() { return false; }
    virtual bool Export() { return false; }

    /// Writes the records to a data file that the user names.
    virtual bool ExportRecords(KSEntity /*entity*/, const KSRecordList& /*records*/) { return false; }

    /// Runs the query builder over a window, for one kind of record or with KSQueryKind::None for any. Gives
    /// the query that it ends on, which is then among the saved ones, or null for Cancel. Set by a program
    /// that has the builder.
    std::function<std::shared_ptr<KSQuery>(KSQueryKind fixedKind, QWidget* parent)> QueryBuilder;

    // Printing. The result is false for a failure, which has been shown, and for Cancel.

    /// Stores the records' changes, then prints or previews them, or with a query whatever that finds.
    /// Without a definition the entity's verbose report is used.
    bool Print(KSEntity entity, const KSRecordList& records, const KSReport* definition, const KSQuery* query,
               bool preview);
    bool Print(KSRecord& record, bool preview);

    /// Asks for a graph and its options, and prints or previews it.
    bool PrintReport();

    // Mail

    /// Brings a stored record up to date and opens the user's composer on it. False for a failure, which has
    /// been shown, and for Cancel.
    bool Mail(KSRecord& record);
    static bool CanMail(const KSRecord& record);

    // Documents and windows

    /// These give null when the program has no document template for the entity.
    KSDocument* NewDocument(KSEntity entity);
    KSDocument* FindOpenDocument(const KSRecord& record) const;

    /// Activates the record's document, or opens one.
    KSDocument* OpenRecordDocument(KSRecord& record);

    /// Hands the window to the main window, at its saved place while start-up windows are being restored.
    /// A window that is a KSUpdateListener is registered for the broadcasts.
    void CreateChildWindow(ui::ChildWindow* window, std::string_view name);

    /// The listener hears the broadcasts for as long as `owner` lives.
    void RegisterUpdateWindow(QObject& owner, KSUpdateListener& listener);
    bool UnregisterUpdateWindow(const QObject& owner);

    /// Closes the registered windows and all documents without asking; their changes stay in the cache.
    virtual void CloseAllWindows();
    virtual bool CanCloseAllWindows() const;

    /// Makes a new record of the one on the clipboard.
    void OnEditPaste();

    // News

    /// Tells every document and registered window. Inside a batch a hint waits for the end, and a broadcast
    /// without one is dropped.
    virtual void BroadcastUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint);

    /// Broadcasts the hint under its own action.
    void Broadcast(const KSUpdateHint& hint, const QObject* sender = nullptr);

    /// The record has left the cache and is about to be destroyed. Closes its document.
    virtual void OnRecordDeleted(KSRecord& record);

    /// Shows the text in the status bar, unless Quiet.
    void SetStatus(const QString& text) const;

    bool Quiet = false;
    bool RestoringWindows = false;

protected:
    /// Closes the documents and empties the cache, without storing anything.
    void DropRecords();

private:
    struct UpdateWindow {
        QPointer<QObject> owner;
        KSUpdateListener* listener;
    };

    bool OfferToStoreAll();

    KSWindowOwner m_program;
    std::unique_ptr<KSSettings> m_settings;
    std::unique_ptr<KSSession> m_session;
    std::unique_ptr<KSRecordCache> m_cache;
    std::unique_ptr<KSBatchState> m_batch;
    std::unique_ptr<ui::DocumentManager> m_documents;
    std::vector<UpdateWindow> m_updateWindows;
};

KSApp& App();
