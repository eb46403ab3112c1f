// The free message to the maker: recipient from the settings file and the composed body.
#include "inquiry/FreeMessage.h"
#include "platform/IniFile.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

PersonalData ann() {
    PersonalData data;
    data.name = QStringLiteral("Ann Berg");
    data.company = QString::fromUtf8("Kälte Berg");
    data.postLines = {QStringLiteral("Hafen 1"), QString(), QStringLiteral("79100 Frosthausen")};
    data.phone = QStringLiteral("0761 1");
    data.email = QStringLiteral("ann@berg.example");
    // Not part of the message.
    data.deliveryLines = {QStringLiteral("Dock 4")};
    return data;
}

TEST(FreeMessage, BodyListsTheSenderThenEveryMessageLine) {
    const QString body = FreeMessage::body(
        Language::German(), ann(), {QStringLiteral("Hallo"), QString(), QString::fromUtf8("Gruß")});
    EXPECT_EQ(body, QString::fromUtf8("Absender:\r\n"
                                      "    Name: Ann Berg\r\n"
                                      "    Firma: Kälte Berg\r\n"
                                      "    Postanschrift:\r\n"
                                      "        Hafen 1\r\n"
                                      "        79100 Frosthausen\r\n"
                                      "    Telefon: 0761 1\r\n"
                                      "    Fax: \r\n"
                                      "    E-Mail: ann@berg.example\r\n"
                                      "\r\n"
                                      "Mitteilung:\r\n"
                                      "Hallo\r\n"
                                      "\r\n"
                                      "Gruß\r\n"));

    PersonalData noAddress = ann();
    noAddress.postLines.clear();
    EXPECT_EQ(FreeMessage::body(Language::French(), noAddress, {}),
              QString::fromUtf8("Expéditeur:\r\n"
                                "    Nom: Ann Berg\r\n"
                                "    Société: Kälte Berg\r\n"
                                "    Téléphone: 0761 1\r\n"
                                "    Fax: \r\n"
                                "    E-mail: ann@berg.example\r\n"
                                "\r\n"
                                "Message:\r\n"));
}

TEST(FreeMessage, RecipientIsTheOfficeAddressOfTheSettings) {
    kvtest::TempDir dir;
    const auto path = dir.write("Kryonvel.ini", "[Internet]\nName=Kryonvel GmbH\n"
                                                "EMailsales=sales@k.example\n"
                                                "EMailoffice=office@k.example\n");
    const FreeMessage::Recipient r = FreeMessage::recipient(
        IniFile(QString::fromStdString(path.string())), QStringLiteral("Default"));
    EXPECT_EQ(r.address, QStringLiteral("SMTP:office@k.example"));
    EXPECT_EQ(r.name, QStringLiteral("Kryonvel GmbH"));

    const FreeMessage::Recipient defaults = FreeMessage::recipient(
        IniFile(QString::fromStdString(dir.file("none.ini").string())), QStringLiteral("Maker"));
    EXPECT_EQ(defaults.address, QStringLiteral("SMTP:") + FreeMessage::DefaultOfficeMail);
    EXPECT_EQ(defaults.name, QStringLiteral("Maker"));
}

} // namespace
