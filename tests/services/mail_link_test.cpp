/*
 * Builds a mail link from hostile device facts and checks both layers of escaping, HTML inside and
 * percent encoding outside.
 */
#include "services/contact/mail_link.h"

#include "platform/application.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

TEST(MailLink, FactsCanBreakNeitherTheTableNorTheLink) {
    const ApplicationInfo info{
        ._product_name = "A&B", ._version = "1", ._language = "de", ._device_model = "<é>&cc=x\r\n"};
    const std::string link = make_mail_link("help@example.org", info);
    EXPECT_THAT(link, testing::StartsWith("mailto:help@example.org?subject=App%20A%26B%2C%20Version%201.&body="
                                          "%3Ctable%3E%3Ctr%3E%3Cth%3EInformation%20for%20developer%3A%3C%2Fth%3E"));
    EXPECT_THAT(link, testing::HasSubstr("%3Ctd%3EGerman%3C"));
    // Each fact is escaped twice: "<" becomes "&lt;" for the table and then "%26lt%3B" for the
    // link. A line break becomes "%0D%0A".
    EXPECT_THAT(link, testing::EndsWith("%3Ctd%3E%26lt%3B%C3%A9%26gt%3B%26amp%3Bcc%3Dx%0D%0A"
                                        "%3C%2Ftd%3E%3C%2Ftr%3E%3C%2Ftable%3E"));
    EXPECT_EQ(make_mail_link("", info), "");
}

} // namespace
} // namespace tw
