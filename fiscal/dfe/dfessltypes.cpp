#include "fiscal/dfe/dfessltypes.h"

#include "fiscal/dfe/fscvalidador.h"

#include "core/texts.h"

#include <stdexcept>

void TDadosCertificado::Clear()
{
    ThumbPrint.clear();
    Certificadora.clear();
    CNPJ.clear();
    DataVenc = QDateTime();
    m_issuerName.clear();
    NumeroSerie.clear();
    RazaoSocial.clear();
    m_subjectName.clear();
    Tipo = TSSLTipoCertificado::tpcDesconhecido;
    DERBase64.clear();
    DataInicioValidade = QDateTime();
}

void TDadosCertificado::setSubjectName(const QString& valor)
{
    if (valor == m_subjectName)
        return;
    m_subjectName = valor;
    RazaoSocial = RazaoSocialDoSubjectName(valor);
    CNPJ = CNPJDoSubjectName(valor);
}

void TDadosCertificado::setIssuerName(const QString& valor)
{
    if (valor == m_issuerName)
        return;
    m_issuerName = valor;
    Certificadora = CertificadoraDoIssuerName(valor);
}

QString CNPJDoSubjectName(const QString& subjectName)
{
    const int cn = subjectName.indexOf(QLatin1String("CN="));
    if (cn < 0)
        return {};
    const int doisPontos = subjectName.indexOf(QLatin1Char(':'), cn);
    if (doisPontos < 0)
        return {};
    const QString digitos = SomenteNumeros(subjectName.mid(doisPontos + 1, 14));
    if (CNPJValido(digitos))
        return digitos;
    if (CPFValido(digitos))
        return digitos;
    return {};
}

QString RazaoSocialDoSubjectName(const QString& subjectName)
{
    const int cn = subjectName.indexOf(QLatin1String("CN="));
    if (cn < 0)
        return {};
    const int inicio = cn + 3;
    int fim = subjectName.indexOf(QLatin1Char(':'), inicio);
    if (fim < 0)
        fim = subjectName.indexOf(QLatin1Char(','), inicio);
    if (fim < 0)
        fim = int(subjectName.size());
    return subjectName.mid(inicio, fim - inicio);
}

QString CertificadoraDoIssuerName(const QString& issuerName)
{
    const int cn = issuerName.indexOf(QLatin1String("CN="));
    if (cn < 0)
        return {};
    const int inicio = cn + 3;
    int fim = issuerName.indexOf(QLatin1String("RFB"), inicio);
    if (fim < 0)
        fim = issuerName.indexOf(QLatin1Char(','), inicio);
    if (fim < 0)
        fim = int(issuerName.size());
    return issuerName.mid(inicio, fim - inicio).trimmed();
}

TDadosCertificado* TListaCertificados::New()
{
    m_itens.push_back(std::make_unique<TDadosCertificado>());
    return m_itens.back().get();
}

int TListaCertificados::Add(std::unique_ptr<TDadosCertificado> item)
{
    m_itens.push_back(std::move(item));
    return Count() - 1;
}

TDadosCertificado* TListaCertificados::GetObject(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("TListaCertificados: índice fora da lista");
    return m_itens[std::size_t(indice)].get();
}

void TListaCertificados::SetObject(int indice, std::unique_ptr<TDadosCertificado> item)
{
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("TListaCertificados: índice fora da lista");
    m_itens[std::size_t(indice)] = std::move(item);
}
