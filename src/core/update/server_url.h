#pragma once

#include <QString>

namespace quilldar::update {

// The URL schemes the client speaks, numbered as the client keeps them.
enum class Scheme { Ftp = 0, Http = 1, Https = 2 };

// A URL taken apart: "scheme://user:password@host:port/path". A part that is missing is empty;
// the port is the scheme's default (21, 80, 443) when the URL names none.
struct UrlParts {
    Scheme scheme = Scheme::Http;
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString path;  // the object path with its query, "/" when the URL has none
};

// The scheme is chosen by the URL's prefix ("https", "http" or "ftp", in any case); a URL
// without one of these prefixes, or without a host, gives false.
bool splitUrl(const QString& url, UrlParts& parts);

// The update server's folder, always ending with '/': the environment variable
// QUILLDAR_UPDATE_URL when it is set and not empty, else the address built into the program
// (the CMake cache value QUILLDAR_UPDATE_URL_DEFAULT).
QString updateServerUrl();

}  // namespace quilldar::update
