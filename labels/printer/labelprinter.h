// The label printer as the layouts see it: setup, label start, element calls in millimetres and
// the print. TVIRuETQ turns the calls into a language's bytes for a port; RecordingLabelPrinter
// writes each call as one line of text, which is what the layout tests compare.
#pragma once

#include "labels/printer/labelelements.h"

#include <QString>
#include <QStringList>

class LabelPrinter {
public:
    virtual ~LabelPrinter() = default;

    // Deactivates, takes the settings and activates again.
    void configura(const LabelSetup& setup);
    void IniciarEtiqueta();
    void ImprimirTexto(TVIRuETQOrientacao orientacao, int fonte, int multH, int multV, double vertical,
                       double horizontal, const QString& texto, int subFonte = 0, bool reverso = false);
    // The type as the language's own code, widths as texts ("2").
    void ImprimirBarras(TVIRuETQOrientacao orientacao, const QString& tipo, const QString& larga,
                        const QString& estreita, double vertical, double horizontal, const QString& texto,
                        double altura, TVIRuETQBarraExibeCodigo exibe = becPadrao);
    void ImprimirBarras(TVIRuETQOrientacao orientacao, TVIRuTipoCodBarra tipo, int larga, int estreita,
                        double vertical, double horizontal, const QString& texto, double altura,
                        TVIRuETQBarraExibeCodigo exibe = becPadrao);
    void ImprimirQRCode(double vertical, double horizontal, const QString& texto, int larguraModulo = 3,
                        int nivelErro = 1, int tipo = 2);
    void ImprimirLinha(double vertical, double horizontal, double largura, double altura);
    // Prints the label built so far `copias` times; fewer than one sends nothing. The label is
    // then finished either way.
    void Imprimir(int copias, int avanco);
    void Desativar();

    EtqModelo Modelo() const { return m_setup.modelo; }
    void setModelo(EtqModelo modelo);
    bool EtqInicializada() const { return m_iniciada; }
    int Avanco() const { return m_setup.avanco; }
    int Temperatura() const { return m_setup.temperatura; }
    void setTemperatura(int temperatura);
    bool Ativo() const { return m_ativo; }
    const LabelSetup& setup() const { return m_setup; }

protected:
    virtual void aoConfigurar() = 0;  // after the settings changed, the component active again
    virtual void aoDesativar() = 0;
    virtual void aoIniciar() = 0;
    virtual void aoElemento(const LabelElement& e) = 0;
    virtual void aoImprimir(int copias, int avanco) = 0;
    virtual void aoTemperatura(int temperatura) = 0;
    virtual void aoModelo(EtqModelo modelo) = 0;

private:
    void element(LabelElement e);
    LabelSetup m_setup{etqNenhum};
    bool m_ativo = false;
    bool m_iniciada = false;
};

// Writes each call as a line in the layouts' notation ("T f2 1x1 at 11,3 : ABC",
// "B \"E30\" 2/2 h8 at 11,8 yes : 789...", "print 1 adv 600", "setup", "start", "off").
class RecordingLabelPrinter : public LabelPrinter {
public:
    const QStringList& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

protected:
    void aoConfigurar() override { m_calls << QStringLiteral("setup"); }
    void aoDesativar() override { m_calls << QStringLiteral("off"); }
    void aoIniciar() override { m_calls << QStringLiteral("start"); }
    void aoElemento(const LabelElement& e) override;
    void aoImprimir(int copias, int avanco) override;
    void aoTemperatura(int t) override { m_calls << QStringLiteral("set temperature %1").arg(t); }
    void aoModelo(EtqModelo m) override { m_calls << QStringLiteral("set language %1").arg(int(m)); }

private:
    QStringList m_calls;
};

// One element call in the layouts' notation.
QString labelElementNotation(const LabelElement& e);
