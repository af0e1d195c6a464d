#include "update/file_download.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/local_update_server.h"
#include "update/server_url.h"
#include "update/w3_client.h"

namespace quilldar::update {
namespace {

using testing::closedPort;
using testing::LocalUpdateServer;
using testing::SilentListener;

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray patterned(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return bytes;
}

TEST(ServerUrl, SplitsSchemeHostPortUserPasswordAndPath) {
    UrlParts parts;
    ASSERT_TRUE(splitUrl(QStringLiteral("HTTPS://updates.example:8443/software/obd/Quilldar.txt"), parts));
    EXPECT_EQ(parts.scheme, Scheme::Https);
    EXPECT_EQ(parts.host, QStringLiteral("updates.example"));
    EXPECT_EQ(parts.port, 8443);
    EXPECT_EQ(parts.path, QStringLiteral("/software/obd/Quilldar.txt"));

    ASSERT_TRUE(splitUrl(QStringLiteral("http://user:p%40ss@host/a?b=1"), parts));
    EXPECT_EQ(parts.scheme, Scheme::Http);
    EXPECT_EQ(parts.port, 80);
    EXPECT_EQ(parts.user, QStringLiteral("user"));
    EXPECT_EQ(parts.password, QStringLiteral("p@ss"));
    EXPECT_EQ(parts.path, QStringLiteral("/a?b=1"));

    ASSERT_TRUE(splitUrl(QStringLiteral("https://host"), parts));
    EXPECT_EQ(parts.port, 443);
    EXPECT_EQ(parts.path, QStringLiteral("/"));
    ASSERT_TRUE(splitUrl(QStringLiteral("ftp://host/pub/file"), parts));
    EXPECT_EQ(parts.scheme, Scheme::Ftp);
    EXPECT_EQ(parts.port, 21);

    EXPECT_FALSE(splitUrl(QStringLiteral("file:///etc/passwd"), parts));
    EXPECT_FALSE(splitUrl(QStringLiteral("http://"), parts));
    EXPECT_FALSE(splitUrl(QStringLiteral("host/software/obd/"), parts));
}

TEST(ServerUrl, EnvironmentOverridesTheBuiltInAddressAndAFolderEndsWithASlash) {
    const QByteArray saved = qgetenv("QUILLDAR_UPDATE_URL");
    qputenv("QUILLDAR_UPDATE_URL", "http://127.0.0.1:1234/x/obd");
    EXPECT_EQ(updateServerUrl(), QStringLiteral("http://127.0.0.1:1234/x/obd/"));
    qunsetenv("QUILLDAR_UPDATE_URL");
    // The built-in address is https: the installer is fetched only from a verified server.
    EXPECT_TRUE(updateServerUrl().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(updateServerUrl().endsWith(QStringLiteral("/software/obd/")));
    qputenv("QUILLDAR_UPDATE_URL", saved);
}

class FileDownloadTest : public ::testing::Test {
protected:
    QString target(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    DownloadResult fetch(const QString& url, const QString& name, const TransferLimits& limits = {}) {
        return downloadFile(url, target(name), limits, &progress_, [this](const QString& text) { reports_ << text; });
    }
    // Only the given names in the download folder: no partial file left under another name.
    QStringList filesLeft() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    LocalUpdateServer server_;
    QTemporaryDir folder_;
    DownloadProgress progress_;
    QStringList reports_;
};

TEST_F(FileDownloadTest, LargeFileArrivesWholeThroughAnHttp10GetWithTheAgentText) {
    ASSERT_TRUE(server_.started());
    const QByteArray body = patterned(300 * 1024 + 17);
    server_.put(QStringLiteral("FAQ_Quilldar.pdf"), body);
    ASSERT_TRUE(fetch(server_.url() + "FAQ_Quilldar.pdf", QStringLiteral("FAQ_Quilldar.pdf")));
    EXPECT_EQ(fileContent(target(QStringLiteral("FAQ_Quilldar.pdf"))), body);
    EXPECT_EQ(progress_.received.load(), body.size());
    EXPECT_EQ(progress_.expected.load(), body.size());
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("FAQ_Quilldar.pdf")});
    const QString log = server_.requestLog();
    EXPECT_TRUE(log.startsWith(QStringLiteral("GET /software/obd/FAQ_Quilldar.pdf HTTP/1.0\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("User-Agent: Mozilla/4.0 (compatible; )\n"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Accept: */*\n"))) << log.toStdString();
    EXPECT_TRUE(reports_.isEmpty());
}

TEST_F(FileDownloadTest, ClientReadsTheBodyInPiecesAfterTheRawHeaders) {
    ASSERT_TRUE(server_.started());
    const QByteArray body = patterned(5000);
    server_.put(QStringLiteral("piece.bin"), body);
    W3Client client;
    ASSERT_TRUE(client.connect(server_.url() + "piece.bin"));
    ASSERT_TRUE(client.get(client.target().path));
    EXPECT_EQ(client.statusCode(), 200);
    char headers[1024] = {};
    const int headerBytes = client.rawHeaders(headers, sizeof headers);
    EXPECT_TRUE(QByteArray(headers, headerBytes).startsWith("HTTP/1.0 200"));
    QByteArray received;
    char piece[1024];
    int count = 0;
    while ((count = client.read(piece, sizeof piece)) > 0) {
        EXPECT_LE(count, 1024);
        received.append(piece, count);
    }
    EXPECT_FALSE(client.failed());
    EXPECT_EQ(received, body);
}

TEST_F(FileDownloadTest, ErrorPageOrHalfwayCloseLeavesTheEarlierFileAndNoPartialOne) {
    ASSERT_TRUE(server_.started());
    const QByteArray earlier("the document of the last update");
    for (const QString& name : {QStringLiteral("missing.pdf"), QStringLiteral("broken.pdf")}) {
        QFile old(target(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    server_.put(QStringLiteral("broken.pdf"), patterned(200 * 1024));
    server_.breakOffHalfway(QStringLiteral("broken.pdf"));

    EXPECT_FALSE(fetch(server_.url() + "missing.pdf", QStringLiteral("missing.pdf")));
    ASSERT_FALSE(reports_.isEmpty());
    EXPECT_TRUE(reports_.last().contains(QStringLiteral("404"))) << reports_.last().toStdString();
    EXPECT_FALSE(fetch(server_.url() + "broken.pdf", QStringLiteral("broken.pdf")));
    EXPECT_TRUE(reports_.last().startsWith(QStringLiteral("response failed..."))) << reports_.last().toStdString();

    EXPECT_EQ(fileContent(target(QStringLiteral("missing.pdf"))), earlier);
    EXPECT_EQ(fileContent(target(QStringLiteral("broken.pdf"))), earlier);
    QStringList expected = {QStringLiteral("broken.pdf"), QStringLiteral("missing.pdf")};
    EXPECT_EQ(filesLeft(), expected);
}

TEST_F(FileDownloadTest, NoServerOrASilentOneFailsWithoutAFile) {
    EXPECT_FALSE(fetch(QStringLiteral("http://127.0.0.1:%1/software/obd/Quilldar.txt").arg(closedPort()),
                       QStringLiteral("Quilldar.txt")));
    ASSERT_EQ(reports_.size(), 1);
    EXPECT_TRUE(reports_.first().startsWith(QStringLiteral("connection failed..."))) << reports_.first().toStdString();

    // A server that takes the connection and never answers is given up by the transfer limits.
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    TransferLimits limits;
    limits.stallSeconds = 1;
    limits.totalMs = 1500;
    EXPECT_FALSE(fetch(QStringLiteral("http://127.0.0.1:%1/software/obd/Quilldar.txt").arg(silent.port()),
                       QStringLiteral("Quilldar.txt"), limits));
    EXPECT_TRUE(filesLeft().isEmpty());
}

TEST(HttpsDownload, VerifiesTheServerCertificate) {
    LocalUpdateServer server(LocalUpdateServer::Mode::Https);
    ASSERT_TRUE(server.started());
    server.put(QStringLiteral("Quilldar.txt"), "over https");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quilldar.txt"));
    QStringList reports;
    const auto reporter = [&](const QString& text) { reports << text; };

    // The test certificate is not in the system's store: the transfer must refuse the server.
    EXPECT_FALSE(downloadFile(server.url() + "Quilldar.txt", path, TransferLimits{}, nullptr, reporter));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_FALSE(reports.isEmpty());

    TransferLimits trusting;
    trusting.caFile = QUILLDAR_TEST_CERT;
    EXPECT_TRUE(downloadFile(server.url() + "Quilldar.txt", path, trusting, nullptr, reporter));
    EXPECT_EQ(fileContent(path), QByteArray("over https"));
}

// A redirect on the same server is followed; a chain that ends at a missing file fails with that
// file's 404 and leaves nothing, the redirects' own bodies included.
TEST_F(FileDownloadTest, RedirectsAreFollowedAndAChainEndingIn404Fails) {
    ASSERT_TRUE(server_.started());
    server_.put(QStringLiteral("Quilldar-1.2.exe"), "the installer");
    server_.redirect(QStringLiteral("Quilldar.exe"), QStringLiteral("/software/obd/Quilldar-1.2.exe"));
    ASSERT_TRUE(fetch(server_.url() + "Quilldar.exe", QStringLiteral("Quilldar.exe")));
    EXPECT_EQ(fileContent(target(QStringLiteral("Quilldar.exe"))), QByteArray("the installer"));

    server_.redirect(QStringLiteral("first.pdf"), server_.url() + "second.pdf");
    server_.redirect(QStringLiteral("second.pdf"), QStringLiteral("/software/obd/gone.pdf"));
    reports_.clear();
    EXPECT_EQ(fetch(server_.url() + "first.pdf", QStringLiteral("first.pdf")).status,
              DownloadResult::Status::TransferFailed);
    ASSERT_FALSE(reports_.isEmpty());
    EXPECT_TRUE(reports_.last().contains(QStringLiteral("404"))) << reports_.last().toStdString();
    EXPECT_EQ(filesLeft(), QStringList{QStringLiteral("Quilldar.exe")});
    const QString log = server_.requestLog();
    EXPECT_TRUE(log.contains(QStringLiteral("GET /software/obd/gone.pdf HTTP/1.0\n"))) << log.toStdString();
}

// Every answer of 400 and above is a failed transfer, whatever its body: nothing is stored, an
// earlier file stays.
TEST_F(FileDownloadTest, ClientAndServerErrorsBesides404AreFailures) {
    ASSERT_TRUE(server_.started());
    const QByteArray earlier("the document of the last update");
    for (const int status : {400, 403, 410, 500, 503}) {
        SCOPED_TRACE(status);
        const QString name = QStringLiteral("FAQ_%1.pdf").arg(status);
        QFile old(target(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier);
        old.close();
        server_.put(name, "<html>an error page in place of the document</html>");
        server_.answerWithStatus(name, status);
        reports_.clear();
        EXPECT_EQ(fetch(server_.url() + name, name).status, DownloadResult::Status::TransferFailed);
        ASSERT_FALSE(reports_.isEmpty());
        EXPECT_TRUE(reports_.last().contains(QString::number(status))) << reports_.last().toStdString();
        EXPECT_EQ(fileContent(target(name)), earlier);
    }
    EXPECT_EQ(filesLeft().size(), 5);
}

// An https download is never carried on over plain http, not even by the server's own redirect.
TEST(HttpsDownload, RedirectToPlainHttpIsRefused) {
    LocalUpdateServer secure(LocalUpdateServer::Mode::Https);
    LocalUpdateServer plain;
    ASSERT_TRUE(secure.started());
    ASSERT_TRUE(plain.started());
    plain.put(QStringLiteral("Quilldar.exe"), "an installer from nowhere");
    secure.redirect(QStringLiteral("Quilldar.exe"), plain.url() + "Quilldar.exe");
    secure.put(QStringLiteral("Quilldar-2.exe"), "the installer");
    secure.redirect(QStringLiteral("Quilldar-next.exe"), secure.url() + "Quilldar-2.exe");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quilldar.exe"));
    TransferLimits trusting;
    trusting.caFile = QUILLDAR_TEST_CERT;
    EXPECT_FALSE(downloadFile(secure.url() + "Quilldar.exe", path, trusting, nullptr, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(plain.requestLog().contains(QStringLiteral("GET "))) << plain.requestLog().toStdString();
    // From https to https it is followed.
    EXPECT_TRUE(downloadFile(secure.url() + "Quilldar-next.exe", path, trusting, nullptr, {}));
    EXPECT_EQ(fileContent(path), QByteArray("the installer"));
}

// A certificate the client trusts, made out to another host: refused for the name.
TEST(HttpsDownload, CertificateForAnotherHostNameIsRefused) {
    LocalUpdateServer server(LocalUpdateServer::Mode::HttpsOtherName);
    ASSERT_TRUE(server.started());
    server.put(QStringLiteral("Quilldar.txt"), "from a server of another name");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quilldar.txt"));
    const QByteArray certificate = LocalUpdateServer::otherNameCertificate().toLocal8Bit();
    TransferLimits trusting;
    trusting.caFile = certificate.constData();
    QStringList reports;
    EXPECT_FALSE(downloadFile(server.url() + "Quilldar.txt", path, trusting, nullptr,
                              [&](const QString& text) { reports << text; }));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_FALSE(reports.isEmpty());
}

// A file that arrived but has nowhere to go is this computer's problem, and is told apart from a
// network's or a server's failure, which may pass unseen.
TEST_F(FileDownloadTest, FileThatCannotBeStoredIsToldApartFromAFailedTransfer) {
    ASSERT_TRUE(server_.started());
    server_.put(QStringLiteral("FAQ_Quilldar.pdf"), "%PDF-1.4");
    const DownloadResult noFolder = fetch(server_.url() + "FAQ_Quilldar.pdf", QStringLiteral("missing/FAQ_Quilldar.pdf"));
    EXPECT_TRUE(noFolder.notStored());
    EXPECT_FALSE(noFolder.problem.isEmpty());
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("FAQ_Quilldar.pdf")));  // a folder in the way
    EXPECT_TRUE(fetch(server_.url() + "FAQ_Quilldar.pdf", QStringLiteral("FAQ_Quilldar.pdf")).notStored());

    const DownloadResult notThere = fetch(server_.url() + "absent.pdf", QStringLiteral("absent.pdf"));
    EXPECT_EQ(notThere.status, DownloadResult::Status::TransferFailed);
    const DownloadResult noServer = fetch(
        QStringLiteral("http://127.0.0.1:%1/software/obd/x.pdf").arg(testing::closedPort()), QStringLiteral("x.pdf"));
    EXPECT_EQ(noServer.status, DownloadResult::Status::TransferFailed);
    EXPECT_TRUE(filesLeft().isEmpty());
}

}  // namespace
}  // namespace quilldar::update
