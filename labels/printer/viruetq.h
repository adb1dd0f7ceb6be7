// The label-printer component: the layouts' calls in the chosen language, sent to the port of
// the setup when a label is printed. The label in progress survives a deactivation, so a row
// of labels set up column by column prints whole; what an activation sends (units, clearing of
// the memory) goes with the next label printed, so a run that prints nothing sends nothing.
#pragma once

#include "labels/printer/labellanguage.h"
#include "labels/printer/labelprinter.h"
#include "platform/rawprinter.h"

#include <functional>
#include <memory>

class TVIRuETQ : public LabelPrinter {
public:
    using PortOpener = std::function<std::unique_ptr<RawPrinterPort>(const QString& porta)>;
    // The default opener uses the platform's raw port (device, file or raw print queue).
    explicit TVIRuETQ(PortOpener opener = {});
    ~TVIRuETQ() override;

protected:
    void aoConfigurar() override;
    void aoDesativar() override;
    void aoIniciar() override {}
    void aoElemento(const LabelElement& e) override { m_label.append(e); }
    void aoImprimir(int copias, int avanco) override;
    void aoTemperatura(int) override {}
    void aoModelo(EtqModelo) override;

private:
    void send(const QByteArray& bytes);
    PortOpener m_opener;
    std::unique_ptr<RawPrinterPort> m_port;
    std::unique_ptr<LabelLanguageWriter> m_writer;
    QList<LabelElement> m_label;
    QByteArray m_activation;  // waits for the next label printed
};
