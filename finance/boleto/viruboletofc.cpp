#include "finance/boleto/viruboletofc.h"

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virubancoclass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TVIRuBoletoFCClass::~TVIRuBoletoFCClass()
{
    if (m_boleto && m_boleto->VIRuBoletoFC() == this)
        m_boleto->setVIRuBoletoFC(nullptr);
}

void TVIRuBoletoFCClass::setVIRuBoleto(TVIRuBoleto* boleto)
{
    if (boleto == m_boleto)
        return;
    TVIRuBoleto* anterior = m_boleto;
    m_boleto = nullptr;
    if (anterior && anterior->VIRuBoletoFC() == this)
        anterior->setVIRuBoletoFC(nullptr);
    m_boleto = boleto;
    if (boleto && boleto->VIRuBoletoFC() != this)
        boleto->setVIRuBoletoFC(this);
}

void TVIRuBoletoFCClass::Notification(TVIRuBoleto* removido)
{
    if (removido && removido == m_boleto)
        m_boleto = nullptr;
}

QString TVIRuBoletoFCClass::pastaExecutavel()
{
    const QString pasta = QCoreApplication::applicationDirPath();
    return pasta.isEmpty() ? QDir::currentPath() : pasta;
}

QString TVIRuBoletoFCClass::semExtensao(const QString& nome)
{
    const QFileInfo info(nome);
    return info.suffix().isEmpty() ? nome : nome.left(nome.size() - info.suffix().size() - 1);
}

QString TVIRuBoletoFCClass::NomeArquivo() const
{
    if (m_nomeArquivoCompleto.isEmpty()) {
        const int barra = int(std::max(m_nomeArquivo.lastIndexOf(u'/'), m_nomeArquivo.lastIndexOf(u'\\')));
        QString pasta = barra >= 0 ? m_nomeArquivo.left(barra) : QString();
        QString nome = m_nomeArquivo.mid(barra + 1);
        if (pasta.isEmpty())
            pasta = barra == 0 ? QStringLiteral("/") : pastaExecutavel();
        if (nome.isEmpty())
            nome = QStringLiteral("boleto");
        m_nomeArquivoCompleto = (pasta.endsWith(u'/') ? pasta : pasta + u'/') + nome;
        m_nomeArquivoCompleto = m_nomeArquivoCompleto.trimmed();
    }
    return m_nomeArquivoCompleto;
}

void TVIRuBoletoFCClass::setNomeArquivo(const QString& value)
{
    m_nomeArquivo = value.trimmed();
    m_nomeArquivoCompleto.clear();
}

QString TVIRuBoletoFCClass::DirLogo() const
{
    if (m_dirLogo.isEmpty())
        m_dirLogo = pastaExecutavel() + QStringLiteral("/Logos");
    return m_dirLogo;
}

void TVIRuBoletoFCClass::setDirLogo(const QString& value)
{
    QString pasta = value.trimmed();
    while (pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        pasta.chop(1);
    m_dirLogo = pasta;
}

QString TVIRuBoletoFCClass::ArquivoLogo() const
{
    const int numero = m_boleto ? m_boleto->Banco().Numero() : 0;
    const QString base = DirLogo() + u'/' + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
    const QString png = base + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : base + QStringLiteral(".bmp");
}

void TVIRuBoletoFCClass::CarregaLogo(QImage& pictureLogo, int numeroBanco) const
{
    if (OnObterLogo) {
        OnObterLogo(pictureLogo, numeroBanco);
        return;
    }
    const QString arquivo = ArquivoLogo();
    QImage lida;
    if (QFileInfo::exists(arquivo) && lida.load(arquivo))
        pictureLogo = lida;
}

QString TVIRuBoletoFCClass::TituloRelatorio() const
{
    if (!m_boleto)
        return QStringLiteral("Boleto - ");
    const TVIRuCedente& c = m_boleto->Cedente();
    return QStringLiteral("Boleto - ") + m_boleto->Banco().Nome() + QStringLiteral(" Ag:") + c.Agencia() + u'-'
        + c.AgenciaDigito + QStringLiteral(" Conta:") + c.Conta() + u'-' + c.ContaDigito;
}

QString TVIRuBoletoFCClass::AceiteTitulo(const TVIRuTitulo& titulo) const
{
    return m_boleto ? m_boleto->Banco().BancoClass().DefineAceiteSN(titulo) : QString();
}

QString TVIRuBoletoFCClass::NomeArquivoPDFIndividual(const QString& nomeArquivo, int indice) const
{
    QString digitos;
    if (m_boleto && indice >= 0 && indice < int(m_boleto->ListadeBoletos().size())) {
        for (QChar ch : m_boleto->ListadeBoletos()[size_t(indice)]->NumeroDocumento)
            if (ch.isDigit())
                digitos += ch;
    }
    if (nomeArquivo.trimmed().isEmpty())
        return pastaExecutavel() + u'/' + digitos + QStringLiteral(".pdf");
    return semExtensao(nomeArquivo) + u'_' + digitos + QStringLiteral(".pdf");
}

void TVIRuBoletoFCClass::Imprimir()
{
    if (!m_boleto)
        throw EVIRuBoleto(QStringLiteral("Componente não está associado a VIRuBoleto"));
    if (m_boleto->ListadeBoletos().empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

void TVIRuBoletoFCClass::Imprimir(QIODevice* stream)
{
    if (!m_boleto)
        throw EVIRuBoleto(QStringLiteral("Componente não está associado a VIRuBoleto"));
    if (!stream)
        throw EVIRuBoleto(QStringLiteral("Stream não pode ser nulo"));
    if (m_boleto->ListadeBoletos().empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

namespace {

// The output settings a generation changes only for its own duration.
struct SaidaGuardada {
    TVIRuBoletoFCClass& fc;
    TVIRuBoletoFCFiltro filtro = fc.Filtro;
    bool preview = fc.MostrarPreview;
    bool setup = fc.MostrarSetup;
    QString impressora = fc.PrinterName;
    bool impressoraTambem;
    SaidaGuardada(TVIRuBoletoFCClass& f, TVIRuBoletoFCFiltro novo, bool comImpressora)
        : fc(f), impressoraTambem(comImpressora)
    {
        fc.Filtro = novo;
        fc.MostrarPreview = false;
        fc.MostrarSetup = false;
        if (impressoraTambem)
            fc.PrinterName.clear();
    }
    ~SaidaGuardada()
    {
        fc.Filtro = filtro;
        fc.MostrarPreview = preview;
        fc.MostrarSetup = setup;
        if (impressoraTambem)
            fc.PrinterName = impressora;
    }
};

}  // namespace

QString TVIRuBoletoFCClass::GerarPDF()
{
    if (m_nomeArquivo.trimmed().isEmpty() && NomeArquivo().isEmpty())
        throw EVIRuBoleto(QStringLiteral("NomeArquivo não especificado"));
    if (!m_boleto)
        throw EVIRuBoleto(QStringLiteral("Componente não está associado a VIRuBoleto"));
    const QString salvo = NomeArquivo();
    SaidaGuardada guarda(*this, TVIRuBoletoFCFiltro::fiPDF, true);
    const bool individual = IndiceImprimirIndividual >= 0 && CalcularNomeArquivoPDFIndividual;
    if (m_boleto->ListadeBoletos().empty())
        throw EVIRuBoleto(QStringLiteral("Lista de Boletos está vazia"));
    QString resultado;
    try {
        if (individual)
            setNomeArquivo(NomeArquivoPDFIndividual(salvo, IndiceImprimirIndividual));
        else
            setNomeArquivo(semExtensao(salvo) + QStringLiteral(".pdf"));
        Imprimir();
    } catch (...) {
        if (individual)
            setNomeArquivo(salvo);
        throw;
    }
    resultado = NomeArquivo();
    if (individual)
        setNomeArquivo(salvo);
    return resultado;
}

QString TVIRuBoletoFCClass::GerarPDF(int indice)
{
    const int anterior = IndiceImprimirIndividual;
    IndiceImprimirIndividual = indice;
    try {
        const QString nome = GerarPDF();
        IndiceImprimirIndividual = anterior;
        return nome;
    } catch (...) {
        IndiceImprimirIndividual = anterior;
        throw;
    }
}

void TVIRuBoletoFCClass::GerarPDF(QIODevice* stream)
{
    if (!m_boleto)
        throw EVIRuBoleto(QStringLiteral("Componente não está associado a VIRuBoleto"));
    SaidaGuardada guarda(*this, TVIRuBoletoFCFiltro::fiPDF, false);
    Imprimir(stream);
}

void TVIRuBoletoFCClass::GerarPDF(int indice, QIODevice* stream)
{
    const int anterior = IndiceImprimirIndividual;
    IndiceImprimirIndividual = indice;
    try {
        GerarPDF(stream);
    } catch (...) {
        IndiceImprimirIndividual = anterior;
        throw;
    }
    IndiceImprimirIndividual = anterior;
}

void TVIRuBoletoFCClass::gerarArquivo(TVIRuBoletoFCFiltro filtro, const QString& extensao)
{
    if (NomeArquivo().isEmpty())
        throw EVIRuBoleto(QStringLiteral("NomeArquivo não especificado"));
    setNomeArquivo(semExtensao(NomeArquivo()) + extensao);
    SaidaGuardada guarda(*this, filtro, true);
    Imprimir();
}

void TVIRuBoletoFCClass::GerarHTML()
{
    gerarArquivo(TVIRuBoletoFCFiltro::fiHTML, QStringLiteral(".html"));
}

void TVIRuBoletoFCClass::GerarJPG()
{
    gerarArquivo(TVIRuBoletoFCFiltro::fiJPG, QStringLiteral(".jpg"));
}
