/*
 * Holds the title page's Persian texts in one place, as constants for C++ and as a QML singleton
 * that passes many of them on. The constants are inline, so source files that include them share
 * one object each. The singleton copies its texts into members while it is constructed, and its
 * properties read those members. A further text for QML therefore needs a member and a property
 * besides its constant. Several texts are fragments to be joined with numbers or names, so their
 * leading and trailing spaces are part of the value.
 */
#pragma once

#include "title_info_rows.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlregistration.h>

namespace tessaro::title_page {

// The title page's texts that its state classes show.
inline const QString kLoadFailed = QStringLiteral("خطا در دریافت اطلاعات");
// Reads "try again". The singleton passes it to QML as retry, while the two load messages around
// it are not among its properties.
inline const QString kRetry = QStringLiteral("تلاش مجدد");
// Says that the server took too long and asks to check the connection, where kLoadFailed gives no
// cause.
inline const QString kLoadTimedOut = QStringLiteral("پاسخ سرور طول کشید. اتصال را بررسی کنید و دوباره تلاش کنید.");

// Names the connection and the sign-in state as things to check; kVoteFailed below only asks to
// try again.
inline const QString kVoteNotSaved = QStringLiteral("رأی ثبت نشد؛ اتصال یا وضعیت ورود را بررسی و دوباره تلاش کنید.");
inline const QString kVoteFailed = QStringLiteral("ثبت رأی ناموفق بود؛ لطفاً دوباره تلاش کنید.");
// Says that the trailer could not be opened, which is a different case from kNoTrailerLink, where
// the title has no trailer link at all.
inline const QString kTrailerNotOpened = QStringLiteral("باز کردن تریلر ممکن نشد.");
inline const QString kNoTrailerLink = QStringLiteral("لینک تریلر برای این عنوان ثبت نشده است.");
// Says that no play link was received and points to sign-in and subscription; kPlayFailed is about
// starting the playback itself.
inline const QString kNoPlayLink = QStringLiteral("لینک پخش دریافت نشد؛ ورود و وضعیت اشتراک را بررسی کنید.");
inline const QString kPlayFailed = QStringLiteral("خطا در شروع پخش؛ لطفاً دوباره تلاش کنید.");
// A progress text, not an error: the play link is still being fetched.
inline const QString kFetchingLink = QStringLiteral("در حال دریافت لینک پخش...");
// Also the trailer's quality name in the player.
inline const QString kTrailer = QStringLiteral("تریلر");
// Starts with a space and a dash, so it can be appended directly to a title.
inline const QString kTrailerTitleSuffix = QStringLiteral(" — تریلر");

// Ends in a space because archiveTitle appends the caption directly. The result is this prefix,
// the caption, a colon with a space, and the value.
inline const QString kArchivePrefix = QStringLiteral("آرشیو ");
// The captions of the title's information rows (title_info_rows.cpp); the archive a row opens is named
// after its caption.
inline const QString kDirectorLabel = QStringLiteral("کارگردان");
inline const QString kWriterLabel = QStringLiteral("نویسنده");
// The singular word without a space; kEpisodePrefix is the form that a number follows.
inline const QString kEpisodeLabel = QStringLiteral("قسمت");
inline const QString kSeasonLabel = QStringLiteral("فصل");
inline const QString kAirDaysLabel = QStringLiteral("روزهای پخش");
inline const QString kStatusLabel = QStringLiteral("وضعیت");
inline const QString kNetworkLabel = QStringLiteral("شبکه");
inline const QString kParentalGuideLabel = QStringLiteral("رده سنی");
inline const QString kProducerLabel = QStringLiteral("تهیه\u200Cکننده");
inline const QString kComposerLabel = QStringLiteral("آهنگساز");
inline const QString kEditorLabel = QStringLiteral("تدوین");
inline const QString kAwardsLabel = QStringLiteral("جوایز");
inline const QString kCountryLabel = QStringLiteral("کشور");
inline const QString kReleaseYearLabel = QStringLiteral("سال انتشار");
inline const QString kGenreLabel = QStringLiteral("ژانر");
inline const QString kLanguageLabel = QStringLiteral("زبان");
inline const QString kImdbRatingLabel = QStringLiteral("امتیاز IMDb");
// Reads "number of votes" and stands alone as a caption; the vote texts that follow a number are
// kVotesSuffix and kUserVotesSuffix.
inline const QString kVoteCountLabel = QStringLiteral("تعداد رای");
inline const QString kStarsLabel = QStringLiteral("ستارگان");
inline const QString kCriticsRateLabel = QStringLiteral("امتیاز منتقدین");
inline const QString kRottenTomatoesLabel = QStringLiteral("امتیاز راتن تومیتوز");
inline const QString kDubbingAgentsLabel = QStringLiteral("اطلاعات دوبله");
inline const QString kReleaseLabel = QStringLiteral("محصول");

// The satisfaction line: the percent, this, the total and the suffix.
inline const QString kSatisfactionInfix = QStringLiteral("% رضایت براساس (");
// Closes the parenthesis that kSatisfactionInfix opens, so the two must be changed together.
// satisfactionLine adds no spaces of its own between the pieces.
inline const QString kUserVotesSuffix = QStringLiteral(" رای کاربران)");

// The TV episodes page: "N قسمت در M فصل. ..." and its labels.
inline const QString kEpisodesInInfix = QStringLiteral(" قسمت در ");
// Carries the word for season, the full stop and the request to pick an episode. For 24 episodes
// in 2 seasons the pieces are 24, kEpisodesInInfix, 2 and this.
inline const QString kSeasonsPickSuffix = QStringLiteral(" فصل. یک قسمت را برای پخش انتخاب کنید.");
// episodeLabel appends the number directly for an episode without a title, hence the space at the
// end.
inline const QString kEpisodePrefix = QStringLiteral("قسمت ");
// groupItems puts this between the title and the episode number, so it needs the spaces at both
// ends.
inline const QString kEpisodeTitleInfix = QStringLiteral(" - قسمت ");

// The download box's version and subtitle names.
inline const QString kMainRelease = QStringLiteral("اصلی");
// The fallback of filmVersionLabel for a dubbed link without a version text; kMainRelease is the
// one for other links.
inline const QString kDubbed = QStringLiteral("دوبله");
// Reads "exclusive encode"; groupVersionLabel picks it by the encoder's name when the group has no
// version text.
inline const QString kOwnEncode = QStringLiteral("انکود اختصاصی");
// This and the next two are the fixed answers of subtitleLabel for the subtitle types it
// recognises.
inline const QString kHardSub = QStringLiteral("هاردساب");
inline const QString kSoftSub = QStringLiteral("سافت ساب");
inline const QString kNoSubtitle = QStringLiteral("بدون زیرنویس");

// The wide page's list and comment notices.
inline const QString kRelatedListFailed = QStringLiteral("اطلاعات این لیست دریافت نشد؛ دوباره تلاش کنید.");
// Says that loading the comments failed, unlike kNoComments, which says that there are none yet.
inline const QString kCommentsFailed = QStringLiteral("دریافت نظرات ناموفق بود");
inline const QString kCommentVoteFailed = QStringLiteral("ثبت رأی انجام نشد؛ دوباره تلاش کنید.");
inline const QString kLogInToComment = QStringLiteral("برای ارسال دیدگاه وارد حساب شوید");
inline const QString kCommentPosted = QStringLiteral("دیدگاه ارسال شد");
// Ends in a space so that a name can follow directly.
inline const QString kReplyTo = QStringLiteral("پاسخ به ");

// The fixed texts of the title page's views.
inline const QString kReply = QStringLiteral("↩ پاسخ");
inline const QString kSortNewest = QStringLiteral("جدیدترین");
inline const QString kSortOldest = QStringLiteral("قدیمی ترین");
inline const QString kSortHelpful = QStringLiteral("مفیدترین");
// Text for an empty comment list, not for a failed one.
inline const QString kNoComments = QStringLiteral("هنوز دیدگاهی ثبت نشده است.");
inline const QString kLoadMore = QStringLiteral("بارگذاری بیشتر");
inline const QString kCommentHint = QStringLiteral("دیدگاه خودتان را در این کادر بنویسید.");
inline const QString kSendComment = QStringLiteral("ارسال دیدگاه");
inline const QString kComments = QStringLiteral("دیدگاه ها");
inline const QString kSortBy = QStringLiteral("مرتب سازی:");
// The same word as kSeasonLabel with a space at the end, ready for a season number.
inline const QString kSeasonPrefix = QStringLiteral("فصل ");
// Says that the title has no download links registered. kLinkMissing is the other case: the server
// did not deliver a link, so sign-in and subscription are worth checking.
inline const QString kNoDownloadLinks = QStringLiteral("لینک دانلودی برای این عنوان ثبت نشده است.");
inline const QString kLinkMissing = QStringLiteral("لینک دانلود از سرور دریافت نشد؛ وضعیت ورود و اشتراک را بررسی کنید.");
// Says that downloading needs an active subscription, so it names the cause where kLinkMissing
// only suggests it.
inline const QString kNeedsSubscription = QStringLiteral("برای دانلود، اشتراک فعال لازم است");
// The plural counterpart of kLinkMissing, for links that the server did not deliver; it gives no
// advice.
inline const QString kGroupLinksMissing = QStringLiteral("لینک\u200Cهای دانلود از سرور دریافت نشدند.");
inline const QString kLinksCopied = QStringLiteral("لینک\u200Cها کپی شدند");
// The colon belongs to this caption and the four after it, so code that adds a value must not add
// another.
inline const QString kVersion = QStringLiteral("نسخه:");
inline const QString kQuality = QStringLiteral("کیفیت:");
inline const QString kSize = QStringLiteral("حجم:");
inline const QString kEncoder = QStringLiteral("انکود:");
inline const QString kSubtitleKind = QStringLiteral("نوع زیرنویس:");
inline const QString kDirectDownload = QStringLiteral("دانلود با لینک مستقیم");
// The colon is included here and in kEpisodeCount too.
inline const QString kAverageSize = QStringLiteral("میانگین حجم:");
inline const QString kEpisodeCount = QStringLiteral("تعداد قسمت:");
// The non-joiner in the last word is typed as the character itself, not as an escape. Many editors
// don't show it, so take care to keep it when retyping the text.
inline const QString kDownloadAllLinks = QStringLiteral("دانلود تمامی لینک‌ها");
inline const QString kCopyAllLinks = QStringLiteral("کپی تمامی لینک‌ها");
inline const QString kNoPanelDetails = QStringLiteral("جزئیات کامل این عنوان در پنل موجود نیست.");
inline const QString kPlayLastEpisode = QStringLiteral("پخش آخرین قسمت");
inline const QString kPlayFilm = QStringLiteral("پخش فیلم");
inline const QString kDownload = QStringLiteral("دانلود");
inline const QString kPlayTrailer = QStringLiteral("پخش تریلر");
inline const QString kShowEpisodes = QStringLiteral("نمایش قسمت\u200cها");
// Closes a parenthesis that it does not open: the text in front has to supply the opening one and
// the number.
inline const QString kVotesSuffix = QStringLiteral(" رای)");
// Stands in for a missing plot summary; headerHeight takes 35 off a wide series header in that
// case.
inline const QString kNoPlot = QStringLiteral("خلاصه داستان این عنوان هنوز ثبت نشده است.");
inline const QString kCastList = QStringLiteral("لیست بازیگران");
inline const QString kNoMoreInfo = QStringLiteral("اطلاعات بیشتری برای این عنوان ثبت نشده است");
// The Arabic comma and a space. peopleNames splits at the same comma and trims, so names joined
// with this can be split again, up to its limit of four.
inline const QString kListSeparator = QStringLiteral("، ");
inline const QString kNoRelated = QStringLiteral("مطلب مرتبطی یافت نشد");
inline const QString kNoUserLists = QStringLiteral("لیستی برای این عنوان ثبت نشده است");
// The two leading spaces here and in kDisliked are part of the text and keep the word apart from
// whatever stands before it.
inline const QString kLiked = QStringLiteral("  پسندیدم");
inline const QString kDisliked = QStringLiteral("  نپسندیدم");
// Follows a number, hence the leading space; kEpisodes is the plural heading that stands alone.
inline const QString kEpisodesSuffix = QStringLiteral(" قسمت");
inline const QString kReadyEpisodesSuffix = QStringLiteral(" قسمت آماده پخش");
// The symbol and the two spaces after it are part of the text, so a view needs no separate icon
// for it.
inline const QString kReady = QStringLiteral("◉  آماده پخش");
inline const QString kNotYetAired = QStringLiteral("هنوز پخش نشده");
inline const QString kSeasons = QStringLiteral("فصل\u200cها");
inline const QString kCast = QStringLiteral("بازیگران");
inline const QString kRelatedTitles = QStringLiteral("آثار مرتبط");
inline const QString kLoading = QStringLiteral("در حال دریافت اطلاعات...");
inline const QString kPlay = QStringLiteral("پخش");
inline const QString kEpisodes = QStringLiteral("قسمت‌ها");
// The state text, with its check mark included; kBookmark is the text for the action.
inline const QString kBookmarked = QStringLiteral("نشان‌شده ✓");
inline const QString kBookmark = QStringLiteral("نشان‌کردن");

// The wide page's tabs, right to left.
inline const QStringList kTabs{QStringLiteral("باکس دانلود"), QStringLiteral("مطالب مرتبط"), QStringLiteral("اطلاعات بیشتر"),
                                QStringLiteral("لیست های کاربران"), QStringLiteral("نظرات")};

} // namespace tessaro::title_page

namespace tessaro {

// The title page's fixed texts as QML reads them.
class DetailTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList tabs MEMBER m_tabs CONSTANT)
    Q_PROPERTY(QString reply MEMBER m_reply CONSTANT)
    Q_PROPERTY(QString retry MEMBER m_retry CONSTANT)
    Q_PROPERTY(QString sortNewest MEMBER m_sortNewest CONSTANT)
    Q_PROPERTY(QString sortOldest MEMBER m_sortOldest CONSTANT)
    Q_PROPERTY(QString sortHelpful MEMBER m_sortHelpful CONSTANT)
    Q_PROPERTY(QString noComments MEMBER m_noComments CONSTANT)
    Q_PROPERTY(QString loadMore MEMBER m_loadMore CONSTANT)
    Q_PROPERTY(QString commentHint MEMBER m_commentHint CONSTANT)
    Q_PROPERTY(QString sendComment MEMBER m_sendComment CONSTANT)
    Q_PROPERTY(QString comments MEMBER m_comments CONSTANT)
    Q_PROPERTY(QString sortBy MEMBER m_sortBy CONSTANT)
    Q_PROPERTY(QString seasonPrefix MEMBER m_seasonPrefix CONSTANT)
    Q_PROPERTY(QString noDownloadLinks MEMBER m_noDownloadLinks CONSTANT)
    Q_PROPERTY(QString version MEMBER m_version CONSTANT)
    Q_PROPERTY(QString quality MEMBER m_quality CONSTANT)
    Q_PROPERTY(QString size MEMBER m_size CONSTANT)
    Q_PROPERTY(QString encoder MEMBER m_encoder CONSTANT)
    Q_PROPERTY(QString subtitleKind MEMBER m_subtitleKind CONSTANT)
    Q_PROPERTY(QString directDownload MEMBER m_directDownload CONSTANT)
    Q_PROPERTY(QString averageSize MEMBER m_averageSize CONSTANT)
    Q_PROPERTY(QString episodeCount MEMBER m_episodeCount CONSTANT)
    Q_PROPERTY(QString downloadAllLinks MEMBER m_downloadAllLinks CONSTANT)
    Q_PROPERTY(QString copyAllLinks MEMBER m_copyAllLinks CONSTANT)
    Q_PROPERTY(QString noPanelDetails MEMBER m_noPanelDetails CONSTANT)
    Q_PROPERTY(QString stars MEMBER m_stars CONSTANT)
    Q_PROPERTY(QString director MEMBER m_director CONSTANT)
    Q_PROPERTY(QString writer MEMBER m_writer CONSTANT)
    Q_PROPERTY(QString country MEMBER m_country CONSTANT)
    Q_PROPERTY(QString playLastEpisode MEMBER m_playLastEpisode CONSTANT)
    Q_PROPERTY(QString playFilm MEMBER m_playFilm CONSTANT)
    Q_PROPERTY(QString download MEMBER m_download CONSTANT)
    Q_PROPERTY(QString playTrailer MEMBER m_playTrailer CONSTANT)
    Q_PROPERTY(QString showEpisodes MEMBER m_showEpisodes CONSTANT)
    Q_PROPERTY(QString votesSuffix MEMBER m_votesSuffix CONSTANT)
    Q_PROPERTY(QString noPlot MEMBER m_noPlot CONSTANT)
    Q_PROPERTY(QString castList MEMBER m_castList CONSTANT)
    Q_PROPERTY(QString noMoreInfo MEMBER m_noMoreInfo CONSTANT)
    Q_PROPERTY(QString listSeparator MEMBER m_listSeparator CONSTANT)
    Q_PROPERTY(QString noRelated MEMBER m_noRelated CONSTANT)
    Q_PROPERTY(QString noUserLists MEMBER m_noUserLists CONSTANT)
    Q_PROPERTY(QString liked MEMBER m_liked CONSTANT)
    Q_PROPERTY(QString disliked MEMBER m_disliked CONSTANT)
    Q_PROPERTY(QString episodesSuffix MEMBER m_episodesSuffix CONSTANT)
    Q_PROPERTY(QString readyEpisodesSuffix MEMBER m_readyEpisodesSuffix CONSTANT)
    Q_PROPERTY(QString ready MEMBER m_ready CONSTANT)
    Q_PROPERTY(QString notYetAired MEMBER m_notYetAired CONSTANT)
    Q_PROPERTY(QString seasons MEMBER m_seasons CONSTANT)
    Q_PROPERTY(QString cast MEMBER m_cast CONSTANT)
    Q_PROPERTY(QString relatedTitles MEMBER m_relatedTitles CONSTANT)
    Q_PROPERTY(QString loading MEMBER m_loading CONSTANT)
    Q_PROPERTY(QString play MEMBER m_play CONSTANT)
    Q_PROPERTY(QString trailer MEMBER m_trailer CONSTANT)
    Q_PROPERTY(QString episodes MEMBER m_episodes CONSTANT)
    Q_PROPERTY(QString bookmarked MEMBER m_bookmarked CONSTANT)
    Q_PROPERTY(QString bookmark MEMBER m_bookmark CONSTANT)

public:
    using QObject::QObject;

private:
    // The list's order is the order of the tabs, so an index held elsewhere changes meaning when
    // an entry moves. The properties are CONSTANT and have no change signal: a member altered
    // after construction would not refresh QML bindings. Copying the constants is cheap because
    // Qt's strings and lists share their data.
    QStringList m_tabs = title_page::kTabs;
    QString m_reply = title_page::kReply;
    QString m_retry = title_page::kRetry;
    QString m_sortNewest = title_page::kSortNewest;
    QString m_sortOldest = title_page::kSortOldest;
    QString m_sortHelpful = title_page::kSortHelpful;
    QString m_noComments = title_page::kNoComments;
    QString m_loadMore = title_page::kLoadMore;
    QString m_commentHint = title_page::kCommentHint;
    QString m_sendComment = title_page::kSendComment;
    QString m_comments = title_page::kComments;
    QString m_sortBy = title_page::kSortBy;
    // Keeps the space at its end, so QML can append the season number directly.
    QString m_seasonPrefix = title_page::kSeasonPrefix;
    QString m_noDownloadLinks = title_page::kNoDownloadLinks;
    QString m_version = title_page::kVersion;
    QString m_quality = title_page::kQuality;
    QString m_size = title_page::kSize;
    QString m_encoder = title_page::kEncoder;
    QString m_subtitleKind = title_page::kSubtitleKind;
    QString m_directDownload = title_page::kDirectDownload;
    QString m_averageSize = title_page::kAverageSize;
    QString m_episodeCount = title_page::kEpisodeCount;
    QString m_downloadAllLinks = title_page::kDownloadAllLinks;
    QString m_copyAllLinks = title_page::kCopyAllLinks;
    QString m_noPanelDetails = title_page::kNoPanelDetails;
    // The header's people rows, led by their rows' captions.
    QString m_stars = title_info::labelOf(title_info::Kind::Stars);
    // Asking labelOf rather than copying a constant keeps the header's caption tied to the
    // information row's.
    QString m_director = title_info::labelOf(title_info::Kind::Director);
    QString m_writer = title_info::labelOf(title_info::Kind::Writer);
    QString m_country = title_info::labelOf(title_info::Kind::Country);
    QString m_playLastEpisode = title_page::kPlayLastEpisode;
    QString m_playFilm = title_page::kPlayFilm;
    QString m_download = title_page::kDownload;
    QString m_playTrailer = title_page::kPlayTrailer;
    QString m_showEpisodes = title_page::kShowEpisodes;
    // QML has to write the opening parenthesis and the count before this text.
    QString m_votesSuffix = title_page::kVotesSuffix;
    QString m_noPlot = title_page::kNoPlot;
    QString m_castList = title_page::kCastList;
    QString m_noMoreInfo = title_page::kNoMoreInfo;
    // Lets QML join names with the same separator as C++ code that uses the constant.
    QString m_listSeparator = title_page::kListSeparator;
    QString m_noRelated = title_page::kNoRelated;
    QString m_noUserLists = title_page::kNoUserLists;
    QString m_liked = title_page::kLiked;
    QString m_disliked = title_page::kDisliked;
    // For use after a number, unlike m_episodes, which holds the plural heading.
    QString m_episodesSuffix = title_page::kEpisodesSuffix;
    QString m_readyEpisodesSuffix = title_page::kReadyEpisodesSuffix;
    QString m_ready = title_page::kReady;
    QString m_notYetAired = title_page::kNotYetAired;
    QString m_seasons = title_page::kSeasons;
    QString m_cast = title_page::kCast;
    QString m_relatedTitles = title_page::kRelatedTitles;
    QString m_loading = title_page::kLoading;
    QString m_play = title_page::kPlay;
    // Shares its constant with the player's quality name, so a new wording there changes both.
    QString m_trailer = title_page::kTrailer;
    QString m_episodes = title_page::kEpisodes;
    QString m_bookmarked = title_page::kBookmarked;
    QString m_bookmark = title_page::kBookmark;
};

} // namespace tessaro
