#include "platform/printtargets.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DestinoImpressao, OnlyPrinterPortsDevicesAndQueuesAreTargets)
{
    struct Case { const char* behaviour; QString endereco; bool permitido; };
    const Case cases[] = {
        {"the workstation's port", u"LOCAL"_s, true},
        {"print nothing", u"NENHUMA"_s, true},
        {"a parallel port name", u"LPT1"_s, true},
        {"a serial port name", u"com3"_s, true},
        {"a USB printer device", u"/dev/usb/lp0"_s, true},
        {"a serial device", u"/dev/ttyUSB1"_s, true},
        {"a network printer", u"192.168.0.20:9100"_s, true},
        {"a shared queue", u"\\\\CAIXA01\\EPSON TM"_s, true},
        {"an installed printer", u"HP_LaserJet"_s, true},
        {"a system file", u"/etc/passwd"_s, false},
        {"a path climbing out of a device folder", u"/dev/usb/../../etc/shadow"_s, false},
        {"a home folder file", u"/home/caixa/.bashrc"_s, false},
        {"a shell command", u"|rm -rf /"_s, false},
        {"a share path with folders", u"\\\\SRV\\C$\\Windows"_s, false},
        {"empty", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(destinoImpressaoPermitido(c.endereco, {u"HP_LaserJet"_s}), c.permitido);
    }
}
