/*
 * A folder chooser dialog showing one folder at a time, translating between paths on this machine
 * and the "C:\..." form the programs use. showEvent maps Dir_Selecionado to a native path and
 * hands it to setDirectory, which settles on the nearest existing folder, sets the drive box and
 * the label and rebuilds the list; activating an item or choosing a drive calls setDirectory
 * again. Only the Ok click writes the program form of directory_ back, cut to 99 characters.
 */
#include "general/xxudir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "general/messages.h"
#include "general/sigla.h"
#include "platform/os/paths.h"

namespace zv {

namespace {

QString driveFolder() {
    // Cleaned and absolute, so it compares equal with the cleaned paths the dialog builds.
    return QDir::cleanPath(QDir(os::driveRoot()).absolutePath());
}

bool isUnder(const QString& path, const QString& root) {
    // Appending "/" keeps "/a/bc" from counting as under "/a/b"; a root already ending in "/",
    // such as "/" itself, is used as it is.
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

// The nearest existing folder at or above a path; the drive root when none.
QString existingFolder(QString path) {
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        // QFileInfo::path of "/" (or of a bare relative name) gives back the same text, so the
        // climb stops there instead of looping. Example: a missing "/r/Drumo/gone/x" ends at
        // "/r/Drumo" when that exists.
        if (parent == path) break;
        path = parent;
    }
    return QFileInfo(path).isDir() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath())
                                   : driveFolder();
}

}  // namespace

Txxfdir::Txxfdir(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("diretorio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    LbNomdir = new QLabel(QStringLiteral("C:\\Drumo\\zvcnv"), this);
    LbNomdir->setObjectName(QStringLiteral("LbNomdir"));
    LbNomdir->setAlignment(Qt::AlignCenter);
    LbNomdir->setWordWrap(true);
    LbNomdir->setTextFormat(Qt::PlainText);

    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    LbNomdir->setBuddy(DirectoryListBox1);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->addItem(QStringLiteral("C:"));
    // Index 0 is the drive root and index 1 the machine root; the drive handler and setDirectory
    // rely on that order.
    DriveComboBox1->addItem(QStringLiteral("/"));

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                              QStringLiteral("Ok"), this);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancela"), this);
    // Enter opens the folder under the cursor; only a click on "Ok" chooses.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbNomdir);
    layout->addWidget(DirectoryListBox1, 1);
    layout->addWidget(DriveComboBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    resize(320, 360);

    connect(DirectoryListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(Qt::UserRole).toString()); });
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { setDirectory(index == 0 ? driveFolder() : QStringLiteral("/")); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // directory_ was set by showEvent before any click, and setDirectory leaves it an existing
        // folder.
        Dir_Selecionado = programPath(directory_).left(99);
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString Txxfdir::programPath(const QString& nativePath) {
    const QString root = driveFolder();
    const QString path = QDir::cleanPath(nativePath);
    // Outside the drive root the cleaned native path is written unchanged.
    if (!isUnder(path, root)) return path;
    QString relative = path.mid(root.size());
    relative.replace(u'/', u'\\');
    if (!relative.startsWith(u'\\')) relative.prepend(u'\\');
    // Example: root "/home/u/c" and "/home/u/c/Drumo/ZvCnv" give "\Drumo\ZvCnv", then
    // "C:\Drumo\ZvCnv"; the root itself gives an empty rest, then "C:\".
    return QStringLiteral("C:") + relative;
}

void Txxfdir::setDirectory(const QString& nativePath) {
    directory_ = existingFolder(nativePath);
    // The list is drawn from the drive root when the folder is under it, else from the machine
    // root "/".
    const QString root = isUnder(directory_, driveFolder()) ? driveFolder() : QStringLiteral("/");
    DriveComboBox1->setCurrentIndex(root == Sigla("/") ? 1 : 0);
    LbNomdir->setText(programPath(directory_));

    // The open folders from the root down, each indented below its parent,
    // then the folders of the current one.
    DirectoryListBox1->clear();
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QStringList chain;
    for (QString p = directory_; isUnder(p, root); p = QFileInfo(p).path()) {
        chain.prepend(p);
        // The chain is built upwards and prepended, so the root ends first; the break stops the
        // climb at the root, which would otherwise repeat "/" forever.
        if (p == root) break;
    }
    int depth = 0;
    const auto add = [&](const QIcon& icon, const QString& name, const QString& path) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, u' ') + name, DirectoryListBox1);
        item->setData(Qt::UserRole, path);
        return item;
    };
    QListWidgetItem* current = nullptr;
    for (const QString& p : chain) {
        // The root is labelled in program form ("C:\" or "/"), the others by their last name; each
        // level is indented two more blanks, and current ends on directory_ itself.
        current = add(open, p == root ? programPath(root) : QFileInfo(p).fileName(), p);
        ++depth;
    }
    const QStringList children =
        QDir(directory_)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children)
        add(closed, child, QDir(directory_).filePath(child));
    DirectoryListBox1->setCurrentItem(current);
}

void Txxfdir::showEvent(QShowEvent* event) {
    // An empty or missing Dir_Selecionado ends at the nearest existing folder above it, or at the
    // drive root.
    setDirectory(os::mapPath(Dir_Selecionado));
    DirectoryListBox1->setFocus();
    QDialog::showEvent(event);
}

}  // namespace zv
