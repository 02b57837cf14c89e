/*
 * Keeps the downloads feature's Persian wording in one place, for C++ and QML alike. C++ uses the
 * constants directly, while QML reads the copies held by a singleton object. A text that QML needs
 * therefore takes three entries: the constant, the property and the member. The first group of
 * constants has all three; the states, figures and notices are used from C++ and have no property.
 * Being inline, each constant is a single object however many files include the header.
 */
#pragma once

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

namespace tessaro::downloads {

// The fixed texts of the downloads page, its dialogs and the download method sheet.
inline const QString kHeading = QStringLiteral("دانلودها");
inline const QString kFolderCaption = QStringLiteral("مسیر ذخیره دانلودهای داخلی");
inline const QString kChangeFolder = QStringLiteral("تغییر مسیر");
inline const QString kOpenFolder = QStringLiteral("باز کردن پوشه");
inline const QString kNoDownloads = QStringLiteral("دانلودی وجود ندارد");
// The escape is a zero-width non-joiner: it stops the letters on either side from joining without
// showing a space. Written as an escape, it stays visible to whoever edits the text.
inline const QString kNoDownloadsHint = QStringLiteral("از بخش دانلود در صفحه عنوان\u200cها، آیتم جدید اضافه کنید.");
inline const QString kDeleteTitle = QStringLiteral("حذف دانلود");
inline const QString kCancel = QStringLiteral("انصراف");
inline const QString kRemove = QStringLiteral("حذف");
inline const QString kFolderDialogTitle = QStringLiteral("تغییر مسیر دانلود");
inline const QString kFolderPath = QStringLiteral("مسیر پوشه");
inline const QString kSave = QStringLiteral("ذخیره");
inline const QString kChooseMethod = QStringLiteral("انتخاب روش دانلود");
// This label and the next three name the four ways that runDownloadMethod tells apart.
inline const QString kByClient = QStringLiteral("دانلود توسط Zelvano");
inline const QString kByExternalManager = QStringLiteral("دانلود توسط IDM");
inline const QString kByBrowser = QStringLiteral("دانلود توسط مرورگر");
inline const QString kCopyLink = QStringLiteral("کپی لینک دانلود");
inline const QString kRestart = QStringLiteral("شروع دوباره");
inline const QString kShowInFolder = QStringLiteral("نمایش در پوشه");

// The filters, the cards' states, actions and figures, and the summary line.
inline const QString kAll = QStringLiteral("همه");
// Serves both as the active filter's label and as a card's status word. Queued tasks carry it too;
// the queued text in their figures sets them apart.
inline const QString kDownloading = QStringLiteral("در حال دانلود");
inline const QString kDownloaded = QStringLiteral("دانلود شده");
// As a filter label it covers paused and failed tasks, but as a status word it is given to paused
// ones only.
inline const QString kStopped = QStringLiteral("متوقف شده");
inline const QString kFailed = QStringLiteral("ناموفق");
inline const QString kOpenFile = QStringLiteral("باز کردن فایل");
inline const QString kPause = QStringLiteral("توقف");
// Used for paused and failed tasks alike, so the wording has to suit both.
inline const QString kResume = QStringLiteral("ادامه دانلود");
// Takes the place of the speed while a running download receives less than one byte per second.
inline const QString kConnecting = QStringLiteral("در حال اتصال...");
// Starts with a space because it is joined directly to the remaining time. The other suffixes and
// infixes bring their own spaces in the same way.
inline const QString kRemainingSuffix = QStringLiteral(" مانده");
inline const QString kQueued = QStringLiteral("در صف");
inline const QString kNothingStarted = QStringLiteral("هنوز دانلودی شروع نشده است.");
// Stands between two numbers: with 3 completed and 1 stopped, the line is 3, this text, 1 and the
// stopped suffix. The bullet in it separates the two counts.
inline const QString kCompletedInfix = QStringLiteral(" دانلود تکمیل شده • ");
inline const QString kStoppedSuffix = QStringLiteral(" متوقف");
// Follows the stopped suffix, so it opens with its own bullet and ends with a space before the
// speed.
inline const QString kTotalSpeedInfix = QStringLiteral(" • سرعت کل ");

// The notices of the method sheet and the page.
inline const QString kQueuedOne = QStringLiteral("به صف دانلود اضافه شد");
// The count is put in front, and it is at least 2, since a single item has its own text above.
inline const QString kQueuedManySuffix = QStringLiteral(" مورد به صف دانلود اضافه شد");
// Shown after the links have been passed to the browser, which is why it speaks of that as done.
inline const QString kExternalManagerMissing = QStringLiteral("IDM فقط روی ویندوز در دسترس است؛ لینک در مرورگر باز شد.");
inline const QString kCopied = QStringLiteral("کپی شد");
// Shown when the manager throws while the folder is being set; the page then keeps the old path.
inline const QString kFolderFailure = QStringLiteral("امکان ذخیره در این مسیر وجود ندارد");
// The remove question: «title» and this.
inline const QString kRemoveQuestionSuffix = QStringLiteral("» از فهرست دانلودها حذف شود؟");

} // namespace tessaro::downloads

namespace tessaro {

// The downloads page's texts as QML reads them.
class DownloadsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading MEMBER m_heading CONSTANT)
    Q_PROPERTY(QString folderCaption MEMBER m_folderCaption CONSTANT)
    Q_PROPERTY(QString changeFolder MEMBER m_changeFolder CONSTANT)
    Q_PROPERTY(QString openFolder MEMBER m_openFolder CONSTANT)
    Q_PROPERTY(QString noDownloads MEMBER m_noDownloads CONSTANT)
    Q_PROPERTY(QString noDownloadsHint MEMBER m_noDownloadsHint CONSTANT)
    Q_PROPERTY(QString deleteTitle MEMBER m_deleteTitle CONSTANT)
    Q_PROPERTY(QString cancel MEMBER m_cancel CONSTANT)
    Q_PROPERTY(QString remove MEMBER m_remove CONSTANT)
    Q_PROPERTY(QString folderDialogTitle MEMBER m_folderDialogTitle CONSTANT)
    Q_PROPERTY(QString folderPath MEMBER m_folderPath CONSTANT)
    Q_PROPERTY(QString save MEMBER m_save CONSTANT)
    Q_PROPERTY(QString chooseMethod MEMBER m_chooseMethod CONSTANT)
    Q_PROPERTY(QString byClient MEMBER m_byClient CONSTANT)
    Q_PROPERTY(QString byExternalManager MEMBER m_byExternalManager CONSTANT)
    Q_PROPERTY(QString byBrowser MEMBER m_byBrowser CONSTANT)
    Q_PROPERTY(QString copyLink MEMBER m_copyLink CONSTANT)
    Q_PROPERTY(QString restart MEMBER m_restart CONSTANT)
    Q_PROPERTY(QString showInFolder MEMBER m_showInFolder CONSTANT)

public:
    using QObject::QObject;

private:
    // The properties are bound to members, so each text needs a copy here. QString shares its
    // data, which keeps the copies cheap. The properties are also CONSTANT and have no change
    // signal, so these members must keep their values after construction.
    QString m_heading = downloads::kHeading;
    QString m_folderCaption = downloads::kFolderCaption;
    QString m_changeFolder = downloads::kChangeFolder;
    QString m_openFolder = downloads::kOpenFolder;
    QString m_noDownloads = downloads::kNoDownloads;
    QString m_noDownloadsHint = downloads::kNoDownloadsHint;
    QString m_deleteTitle = downloads::kDeleteTitle;
    QString m_cancel = downloads::kCancel;
    QString m_remove = downloads::kRemove;
    QString m_folderDialogTitle = downloads::kFolderDialogTitle;
    QString m_folderPath = downloads::kFolderPath;
    QString m_save = downloads::kSave;
    QString m_chooseMethod = downloads::kChooseMethod;
    // The labels of the method sheet, in the same order as their constants.
    QString m_byClient = downloads::kByClient;
    QString m_byExternalManager = downloads::kByExternalManager;
    QString m_byBrowser = downloads::kByBrowser;
    QString m_copyLink = downloads::kCopyLink;
    QString m_restart = downloads::kRestart;
    // The last text with a property; one added after it also needs its Q_PROPERTY line, or QML
    // cannot see it.
    QString m_showInFolder = downloads::kShowInFolder;
};

} // namespace tessaro
