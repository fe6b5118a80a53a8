// Offers the mounted file systems, for a dialog that browses folders.
#pragma once

#include <QComboBox>

#include <functional>

class KSDriveComboBox : public QComboBox {
public:
    /// `onChosen` gets the mount point that the user picked; when that cannot be read and the user gives up,
    /// it is not called and the box goes back to the drive it showed.
    explicit KSDriveComboBox(std::function<void(const QString& mountPoint)> onChosen);

    void FillDrives();

    /// Shows the drive on which the directory lies.
    void SelectCurrentDrive(const QString& directory);

private:
    int m_current = 0;
};
