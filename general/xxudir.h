#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zv {

// Folder chooser. Starts at Dir_Selecionado; "Ok" puts the chosen folder
// there (at most 99 characters), "Cancela", Esc and the close box leave it.
// A folder under the drive root is written as the programs write paths
// ("C:\Drumo\ZvCnv"); one elsewhere on the machine as its own path.
class Txxfdir : public QDialog {
    Q_OBJECT
  public:
    explicit Txxfdir(QWidget* parent = nullptr);

    QLabel* LbNomdir;                // the folder shown in the list
    QListWidget* DirectoryListBox1;  // the open folders down to the current one, then its folders
    QComboBox* DriveComboBox1;       // "C:" (the drive root) and "/" (the machine)
    QPushButton* BitBtn1;            // Ok
    QPushButton* BitBtn2;            // Cancela

    // The folder the list shows, as a path on this machine.
    const QString& directory() const { return directory_; }
    void setDirectory(const QString& nativePath);

    // A path on this machine written as the programs write it.
    static QString programPath(const QString& nativePath);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString directory_;
};

}  // namespace zv
