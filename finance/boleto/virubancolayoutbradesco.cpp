#include "finance/boleto/virubancolayoutbradesco.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <algorithm>
#include <iterator>

using namespace BoletoTexto;
using Cnab::LineReader;
using T = TVIRuTipoOcorrencia;

TVIRuBancoLayoutBradesco::TVIRuBancoLayoutBradesco(TVIRuBanco& owner) : TVIRuBancoClass(owner) {}

QString TVIRuBancoLayoutBradesco::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::digitoNossoNumero(DefineDoctoDigitoNossoNumero(titulo));
}

QString TVIRuBancoLayoutBradesco::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return LayoutBradesco::campoLivre(SomenteNumeros(cedente().Agencia()), titulo.Carteira(), titulo.NossoNumero(),
                                      cedente().Conta());
}

QString TVIRuBancoLayoutBradesco::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + QLatin1Char('/') + titulo.NossoNumero() + QLatin1Char('-')
        + CalcularDigitoVerificador(titulo);
}

const LayoutBradesco::Ocorrencias& TVIRuBancoLayoutBradesco::Ocorrencias() const
{
    return LayoutBradesco::ocorrencias();
}

const Cnab::Changes<int, TVIRuTipoOcorrencia>& TVIRuBancoLayoutBradesco::TiposRemessa() const
{
    static const Cnab::Changes<int, TVIRuTipoOcorrencia> tabela{LayoutBradesco::tiposRemessa()};
    return tabela;
}

const LayoutBradesco::TabelaMotivos& TVIRuBancoLayoutBradesco::Motivos() const
{
    static const LayoutBradesco::TabelaMotivos tabela{LayoutBradesco::motivos()};
    return tabela;
}

TVIRuTipoOcorrencia TVIRuBancoLayoutBradesco::CodOcorrenciaToTipo(int codigo)
{
    return Ocorrencias().tipo(layout(), codigo);
}

QString TVIRuBancoLayoutBradesco::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    return Ocorrencias().codigo(layout(), tipo, QStringLiteral("02"));
}

QString TVIRuBancoLayoutBradesco::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    // Through the virtual code, so a bank that changes only its codes gets their texts.
    return Ocorrencias().descricao(layout(), TipoOcorrenciaToCod(tipo));
}

TVIRuTipoOcorrencia TVIRuBancoLayoutBradesco::CodOcorrenciaToTipoRemessa(int codigo)
{
    return LayoutBradesco::tipoRemessa(TiposRemessa(), codigo);
}

QString TVIRuBancoLayoutBradesco::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    return LayoutBradesco::motivo(Motivos(), tipo, motivo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

QString TVIRuBancoLayoutBradesco::CodigoEmpresaRetorno400() const
{
    return PadLeft(cedente().CodigoCedente, 20, QLatin1Char('0'));
}

void TVIRuBancoLayoutBradesco::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);

    const QString codigoEmpresa = header.trimmed(27, 20);
    const QString agencia = primeiro.trimmed(PosicaoAgenciaRetorno400(), fpTamanhoAgencia);
    const QString conta = primeiro.trimmed(30, fpTamanhoConta);
    const qint64 tipoInscricao = primeiro.numberOr(2, 2, 0);
    b.NumeroArquivo = int(header.numberOr(109, 5, 0));
    b.DataArquivo = header.date(95, 6);
    b.DataCreditoLanc = header.date(380, 6);

    ValidarDadosRetorno(agencia, conta, {}, false);
    if (!b.LeCedenteRetorno && codigoEmpresa != CodigoEmpresaRetorno400())
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    c.setTipoInscricao(tipoInscricao == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(tipoInscricao == 11 ? primeiro.text(7, 11) : primeiro.text(4, 14));
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    if (LeCodigoCedenteRetorno400())
        c.CodigoCedente = codigoEmpresa;
    c.Nome = header.trimmed(47, 30);
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = primeiro.text(30 + fpTamanhoConta, 1);
}

void TVIRuBancoLayoutBradesco::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.setCarteira(l.text(DefinePosicaoCarteiraRetorno(), TamanhoCarteiraRetorno400()));
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    const int ocorrencia = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    t.NumeroDocumento = l.text(117, 10);
    lerDatasValores400(l, t);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.DataCredito = l.date(296, 6);
    LerMotivosRetorno400(l, ocorrencia, t);
}

void TVIRuBancoLayoutBradesco::LerMotivosRetorno400(const LineReader& l, int ocorrencia, TVIRuTitulo& t)
{
    auto descricao = [&](const QString& motivo) {
        return MotivosTexto() ? CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo)
                              : CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(LerInteiro(motivo).value_or(0)));
    };
    auto anotar = [&t](const QString& codigo, const QString& texto) {
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(texto);
    };
    if (ocorrencia == 19) {
        const QChar aceite = l.at(295);
        anotar(QString(aceite), aceite == QLatin1Char('A') ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
        return;
    }
    // Payments and write-offs keep their first motive even when it is 00 (how it was paid).
    static constexpr int kPrimeiroSempre[] = {2, 6, 9, 10, 15, 17};
    const bool primeiroSempre = std::find(std::begin(kPrimeiroSempre), std::end(kPrimeiroSempre), ocorrencia)
        != std::end(kPrimeiroSempre);
    for (int i = 0; i < 5; ++i) {
        const int pos = 319 + 2 * i;
        const QString campo = l.text(pos, 2);
        // Blanks are an empty field, as 00; a text that is no motive code is refused.
        const QString codigo = campo.trimmed().isEmpty() ? QStringLiteral("00") : campo;
        const bool zero = codigo == QLatin1String("00") || (!MotivosTexto() && l.number(pos, 2) == 0);
        if (i == 0 && !primeiroSempre && zero)
            anotar(QStringLiteral("00"), QStringLiteral("Sem Motivo"));
        else if ((i == 0 && primeiroSempre) || !zero)
            anotar(codigo, descricao(codigo));
    }
}
