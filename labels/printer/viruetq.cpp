#include "labels/printer/viruetq.h"

#include <utility>

TVIRuETQ::TVIRuETQ(PortOpener opener) : m_opener(std::move(opener))
{
    if (!m_opener)
        m_opener = [](const QString& porta) { return openRawPrinterPort(porta); };
}

TVIRuETQ::~TVIRuETQ() = default;

void TVIRuETQ::aoConfigurar()
{
    m_port = m_opener(setup().porta);
    m_writer = labelLanguageWriter(setup().modelo);
    m_activation = m_writer ? m_writer->activation(setup()) : QByteArray();
}

void TVIRuETQ::aoDesativar()
{
    m_port.reset();
}

void TVIRuETQ::aoModelo(EtqModelo modelo)
{
    m_writer = labelLanguageWriter(modelo);
    m_activation = m_writer ? m_writer->activation(setup()) : QByteArray();
}

void TVIRuETQ::aoImprimir(int copias, int /*avanco*/)
{
    const QList<LabelElement> label = std::exchange(m_label, {});
    if (copias < 1 || !m_writer)
        return;
    send(std::exchange(m_activation, {}) + m_writer->label(setup(), label, copias));
}

void TVIRuETQ::send(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (!m_port)
        throw UserError(QStringLiteral("A impressora de etiquetas não está ativa."));
    m_port->send(bytes);
}
