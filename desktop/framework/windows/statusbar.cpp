#include "desktop/framework/windows/statusbar.h"

#include "desktop/framework/icons.h"
#include "desktop/framework/windows/texts.h"
#include "platform/ui/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

void ShowIcon(QLabel& label, const QIcon& icon)
{
    const int size = label.style()->pixelMetric(QStyle::PM_SmallIconSize);
    label.setPixmap(icon.pixmap(QSize(size, size), label.devicePixelRatio()));
}

} // namespace

KSStatusBar::KSStatusBar()
    : m_text(ui::Label("statusText")),
      m_notifications(ui::Label("notificationsPane")),
      m_user(ui::Label("userPane"))
{
    const int gap = fontMetrics().averageCharWidth();
    m_text->setIndent(gap / 2);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_user->setToolTip(FrameTexts::CurrentUser);
    m_user->setContentsMargins(gap, 0, gap, 0);
    m_user->setMinimumWidth(gap * 10);

    const struct {
        KSRights right;
        const char* name;
        ui::Icon icon;
        ui::Text text;
    } permissions[] = {{Right::Insert, "mayInsert", Icons::MayInsert, FrameTexts::MayInsert},
                       {Right::Modify, "mayModify", Icons::MayModify, FrameTexts::MayModify},
                       {Right::Fetch, "mayFetch", Icons::MayFetch, FrameTexts::MayFetch},
                       {Right::Delete, "mayDelete", Icons::MayDelete, FrameTexts::MayDelete}};
    auto* pane = ui::Make<QWidget>("permissionsPane");
    pane->setToolTip(FrameTexts::CurrentPermissions);
    auto* places = new QHBoxLayout(pane);
    places->setContentsMargins({});
    for (const auto& permission : permissions) {
        QLabel* picture = ui::Label(permission.name);
        ShowIcon(*picture, permission.icon);
        picture->setAccessibleName(permission.text);
        QSizePolicy keepsItsPlace;
        keepsItsPlace.setRetainSizeWhenHidden(true);
        picture->setSizePolicy(keepsItsPlace);
        places->addWidget(picture);
        m_rights.emplace_back(permission.right, picture);
    }

    addWidget(m_text, 1);
    addPermanentWidget(m_notifications);
    addPermanentWidget(m_user);
    addPermanentWidget(pane);
    ShowNotifications(false);
    DrawPermissions(Right::None);
}

void KSStatusBar::SetText(const QString& text)
{
    if (text == m_text->text() && currentMessage().isEmpty())
        return;
    clearMessage(); // The tip of the command that started the work.
    m_text->setText(text);
    m_text->repaint();
}

void KSStatusBar::ShowNotifications(bool waiting)
{
    if (std::exchange(m_waiting, waiting) == waiting)
        return;
    ShowIcon(*m_notifications, waiting ? Icons::Notification : Icons::NoNotification);
    m_notifications->setToolTip(waiting ? FrameTexts::NotificationsWaiting : FrameTexts::NoNotifications);
}

void KSStatusBar::ShowUser(const QString& user)
{
    m_user->setText(user);
}

void KSStatusBar::DrawPermissions(KSRights rights)
{
    for (const auto& [right, picture] : m_rights)
        picture->setVisible(rights & right);
}
