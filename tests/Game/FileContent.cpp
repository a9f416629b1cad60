/*
 * Whole-file reads and writes whose failures fail the test.
 */
#include "FileContent.h"

#include <QFile>
#include <gtest/gtest.h>

namespace Brisko::Testing {

QByteArray Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // ASSERT returns only from this helper, so callers keep running after a failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

}
