#pragma once

// PDF files read back with poppler's tools, as a person reads the pages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace tg::test {

// The text of each page of a PDF file, as pdftotext lays it out.
inline QStringList PdfPages(const std::string& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(pdftotext.exitCode(), 0);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// What pdfinfo says of a PDF file: its information (Title, Page size and the like), or with
// "-meta" its XMP metadata.
inline QString PdfInfo(const std::string& path, const QStringList& options = {}) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", QStringList(options) << QString::fromStdString(path));
    EXPECT_TRUE(pdfinfo.waitForFinished(30000)) << "pdfinfo (poppler-utils) did not run";
    EXPECT_EQ(pdfinfo.exitCode(), 0);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

// The value of one line of pdfinfo's information, such as "Title".
inline QString PdfInfoField(const QString& info, const QString& field) {
    for (const QString& line : info.split('\n')) {
        if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

}  // namespace tg::test
