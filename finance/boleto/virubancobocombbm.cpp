#include "finance/boleto/virubancobocombbm.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBocomBBM::TVIRuBancoBocomBBM(TVIRuBanco& owner) : TVIRuBancoBradesco(owner)
{
    fpNumeroCorrespondente = 107;
    fpNumero = 237;
    fpDensidadeGravacao = QStringLiteral("01600000");
    fpOrientacoesBanco = QStringList{
        QStringLiteral("Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto.")};
}

namespace bancobocombbm {
namespace {

const QString& semCnab240()
{
    static const QString kMensagem = QStringLiteral("Não permitido para o layout deste banco.");
    return kMensagem;
}

struct HeaderCtx {
    const TVIRuBoleto* boleto;
    const TVIRuBancoClass* banco;
    QString empresa;
    int numeroRemessa;
};

constexpr Field<HeaderCtx> kHeader400[] = {
    Cnab::lit<HeaderCtx>(1, 11, "01REMESSA01"),
    Cnab::lit<HeaderCtx>(12, 15, "COBRANCA"),
    {27, 20, Pic::Z, [](const HeaderCtx& c, FieldSink& s) { s.text(c.boleto->Cedente().CodigoCedente); }},
    {47, 30, Pic::A, [](const HeaderCtx& c, FieldSink& s) { s.text(c.empresa); }},
    {77, 3, Pic::N, [](const HeaderCtx& c, FieldSink& s) { s.number(c.banco->Numero()); }},
    {80, 15, Pic::A, [](const HeaderCtx& c, FieldSink& s) { s.text(c.banco->Nome()); }},
    {95, 6, Pic::N, [](const HeaderCtx& c, FieldSink& s) {
         s.date(c.boleto->DataArquivo.isValid() ? c.boleto->DataArquivo : QDate::currentDate());
     }},
    Cnab::blanks<HeaderCtx>(101, 8),
    {109, 2, Pic::B, [](const HeaderCtx& c, FieldSink& s) {
         s.text(c.banco->CodParametroMovimento());
     }},
    {111, 7, Pic::N, [](const HeaderCtx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<HeaderCtx>(118, 277),
    Cnab::lit<HeaderCtx>(395, 6, "000001"),
};

// Bocom BBM's changes to Bradesco's type 1 detail, written over it.
using Tit = TVIRuTitulo;

constexpr Field<Tit> kMudancasDetalhe[] = {
    {38, 25, Pic::A, [](const Tit& t, FieldSink& s) { s.text(t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero); }},
    Cnab::lit<Tit>(63, 3, "237"),
    Cnab::lit<Tit>(94, 1, "N"),
    Cnab::blanks<Tit>(106, 1),
    {111, 10, Pic::A, [](const Tit& t, FieldSink& s) {
         s.text(t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento);
     }},
    // The rate as given, not turned into a daily amount.
    {161, 13, Pic::N, [](const Tit& t, FieldSink& s) { s.cents(t.ValorMoraJuros); }},
    {327, 8, Pic::A, [](const Tit& t, FieldSink& s) { s.text(t.Sacado.CEP); }},
    {335, 15, Pic::Z, [](const Tit& t, FieldSink& s) { s.digits(t.Sacado.SacadoAvalista.CNPJCPF); }},
    Cnab::blanks<Tit>(350, 2),
    {352, 43, Pic::A, [](const Tit& t, FieldSink& s) { s.text(t.Sacado.SacadoAvalista.NomeAvalista); }},
};

struct Ocorrencia {
    T tipo;
    const char16_t* descricao;
};

constexpr Cnab::Code<int, Ocorrencia> kRetorno[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {6, {T::toRetornoLiquidado, u"06-Liquidação Normal"}},
    {9, {T::toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"}},
    {10, {T::toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"}},
    {17, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"}},
    {24, {T::toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"}},
    {27, {T::toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"}},
    {28, {T::toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"}},
    {29, {T::toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"}},
    {30, {T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"}},
    {32, {T::toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"}},
    {35, {T::toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"}},
};

const Cnab::Code<int, Ocorrencia>* porTipo(T tipo)
{
    for (const auto& row : kRetorno) {
        if (row.value.tipo == tipo)
            return &row;
    }
    return nullptr;
}

struct MotivoProprio {
    T tipo;
    int codigo;
    const char16_t* texto;   // null: the row Bradesco has and Bocom BBM has not
};

constexpr MotivoProprio kMotivos[] = {
    {T::toRetornoBaixadoViaArquivo, 10, u"10-Baixa comandada pelo cliente"},
    {T::toRetornoBaixaRejeitada, 7, u"07-Agencia/Conta/Digito invalidos"},
    {T::toRetornoBaixaRejeitada, 15, u"15-Carteira/Agencia/Conta/Nosso Numero invalidos"},
    {T::toRetornoComandoRecusado, 97, u"97-Instrução não permitida título negativado"},
    {T::toRetornoComandoRecusado, 98, u"98-Inclusão Bloqueada face a determinação Judicial"},
    {T::toRetornoComandoRecusado, 99, u"99-Telefone beneficiário não informado / inconsistente"},
    {T::toRetornoDebitoTarifas, 3, u"03-Tarifa de sustação/Excl Negativação"},
    {T::toRetornoDebitoTarifas, 4, u"04-Tarifa de protesto/Incl Negativação"},
    {T::toRetornoDebitoTarifas, 55, u"55-Tarifa tentativa cons deb aut"},
    {T::toRetornoDebitoTarifas, 110, nullptr},
    {T::toRetornoLiquidado, 42, u"42-Rateio não efetuado"},
    {T::toRetornoRegistroConfirmado, 4, u"04-Código do movimentacao nao permitido para a carteira"},
};

}  // namespace
}  // namespace bancobocombbm

QString TVIRuBancoBocomBBM::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, const QString& motivo)
{
    const QString outros = motivo + QStringLiteral(" - Outros Motivos");
    if (tipo == T::toRetornoAbatimentoCancelado || tipo == T::toRetornoAbatimentoConcedido
        || tipo == T::toRetornoVencimentoAlterado)
        return outros;
    const std::optional<qint64> numero = LerInteiro(motivo);
    if (!numero)   // Bradesco's text motives are the PIX ones, which Bocom BBM does not have
        return tipo == T::toRetornoRegistroConfirmado ? outros : TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(tipo, motivo);
    for (const bancobocombbm::MotivoProprio& m : bancobocombbm::kMotivos) {
        if (m.tipo == tipo && m.codigo == *numero)
            return m.texto ? QString::fromUtf16(m.texto) : outros;
    }
    return TVIRuBancoBradesco::CodMotivoRejeicaoToDescricao(tipo, motivo);
}

QString TVIRuBancoBocomBBM::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    return montarMensagens400(titulo, nRegistro);
}

QString TVIRuBancoBocomBBM::MontarRegistroDetalhe400(const TVIRuTitulo& titulo, int linhas)
{
    QString linha = TVIRuBancoBradesco::MontarRegistroDetalhe400(titulo, linhas);
    Cnab::fillInto<bancobocombbm::Tit>(linha, bancobocombbm::kMudancasDetalhe, titulo);
    return linha;
}

void TVIRuBancoBocomBBM::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const TVIRuBoleto& b = boleto();
    const TListadeBoletos& titulos = b.ListadeBoletos();
    QString empresa = cedente().Nome;
    if (!titulos.empty() && !titulos.front()->Sacado.SacadoAvalista.NomeAvalista.isEmpty())
        empresa = titulos.front()->Sacado.SacadoAvalista.NomeAvalista;
    const bancobocombbm::HeaderCtx ctx{&b, this, empresa, numeroRemessa};
    QString linha = Cnab::fill<bancobocombbm::HeaderCtx>(bancobocombbm::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QString TVIRuBancoBocomBBM::GerarRegistroHeader240(int) { throw EVIRuBoleto(bancobocombbm::semCnab240()); }

void TVIRuBancoBocomBBM::LerRetorno240(const QStringList&) { throw EVIRuBoleto(bancobocombbm::semCnab240()); }

void TVIRuBancoBocomBBM::LerRetorno400(const QStringList& retorno)
{
    struct Restaura {
        TVIRuBancoBocomBBM* b;
        QString nome;
        ~Restaura()
        {
            b->fpNome = nome;
            b->fpNumero = 237;
        }
    } restaura{this, fpNome};
    fpNome = QStringLiteral("BoComBBM");
    fpNumero = 107;
    TVIRuBancoBradesco::LerRetorno400(retorno);
}

TVIRuTipoOcorrencia TVIRuBancoBocomBBM::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<bancobocombbm::Ocorrencia> o = Cnab::lookup(bancobocombbm::kRetorno, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoBocomBBM::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto* row = bancobocombbm::porTipo(tipo);
    return row ? ZeroFill(row->key, 2) : QString();
}

QString TVIRuBancoBocomBBM::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const auto* row = bancobocombbm::porTipo(tipo);
    return row ? QString::fromUtf16(row->value.descricao) : QString();
}

QString TVIRuBancoBocomBBM::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return codigoRemessa(tipo, false);
}

QStringList TVIRuBancoBocomBBM::ProblemasDeLayout()
{
    return Cnab::layoutProblems("header 400 Bocom BBM", 400, bancobocombbm::kHeader400);
}
