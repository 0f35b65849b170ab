#include <gtest/gtest.h>
#include <QFile>
TEST(Build, DeliveredSqlExists) { EXPECT_TRUE(QFile::exists(TARVO_SQL_PATH)); }
