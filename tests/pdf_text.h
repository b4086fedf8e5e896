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

}  // namespace tg::test
