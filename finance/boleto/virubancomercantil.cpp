#include "finance/boleto/virubancomercantil.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;

TVIRuBancoMercantil::TVIRuBancoMercantil(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("Banco Mercantil");
    fpNumero = 389;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoCarteira = 2;
}

// The modality's two digits, without the blanks around them: a blank inside a barcode would
// make it unreadable.
QString TVIRuBancoMercantil::modalidade() const
{
    const QString m = cedente().Modalidade.trimmed();
    return m.size() == 2 ? m : QStringLiteral("22");
}

// Agency and code keep every digit, zero-filled on the left as the remittance writes them; a
// longer value is refused, not cut.
QString TVIRuBancoMercantil::agencia4() const
{
    const QString a = SomenteNumeros(cedente().Agencia());
    if (a.size() > 4)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até 4 dígitos para o Banco Mercantil: %1").arg(cedente().Agencia()));
    return PadLeft(a, 4, QLatin1Char('0'));
}

QString TVIRuBancoMercantil::codigoCedente9() const
{
    const QString c = SomenteNumeros(cedente().CodigoCedente);
    if (c.size() > 9)
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até 9 dígitos para o Banco Mercantil: %1")
                              .arg(cedente().CodigoCedente));
    return PadLeft(c, 9, QLatin1Char('0'));
}

QString TVIRuBancoMercantil::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const QString documento = agencia4() + modalidade() + titulo.Carteira() + PadRight(titulo.NossoNumero(), 6, QLatin1Char('0'));
    const int resto = CalcDigito::SomaModulo11(SomenteNumeros(documento), 2, 9);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TVIRuBancoMercantil::MontarNossoNumeroCompleto(const TVIRuTitulo& titulo)
{
    const QString carteira = titulo.Carteira();
    if (carteira.size() != 2 || !SoDigitos(carteira))
        throw EVIRuBoleto(QStringLiteral("Carteira deve ter 2 dígitos para o Banco Mercantil: %1").arg(carteira));
    return agencia4() + modalidade() + carteira + PadRight(titulo.NossoNumero(), 6, QLatin1Char('0'))
        + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoMercantil::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroCompleto(titulo).mid(4);
}

QString TVIRuBancoMercantil::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + c.CodigoCedente;
}

QString TVIRuBancoMercantil::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroCompleto(titulo) + codigoCedente9()
        + (titulo.ValorDesconto > Currency() ? QStringLiteral("0") : QStringLiteral("2"));
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancomercantil {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString agencia;
    int numeroRemessa;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 26, "01REMESSA01COBRANCA"),
    {27, 4, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.agencia); }},
    {31, 15, Pic::N, [](const H4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    Cnab::blanks<H4>(46, 1),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 18, "389BANCO MERCANTIL"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 281),
    Cnab::lit<H4>(382, 8, "01600"),
    {390, 5, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString codigoCedente, nossoNumero, movimento;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaOutrasOcorrencias, "31"},
};

bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 3, Pic::A, [](const D4& c, FieldSink& s) { s.text(comMulta(*c.titulo) ? u"092" : u"000"); }},
    {5, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    {18, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento().addDays(1)); }},
    Cnab::blanks<D4>(24, 5),
    {29, 9, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.codigoCedente); }},
    {38, 25, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::blanks<D4>(78, 5),
    {83, 15, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {98, 10, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(108, 1, "1"),
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 10, "3890000001"),
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"S" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {159, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<D4>(193, 26),
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"99");
     }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro + c.titulo->Sacado.Numero); }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Avalista()); }},
    Cnab::blanks<D4>(382, 12),
    Cnab::lit<D4>(394, 1, "1"),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancomercantil

void TVIRuBancoMercantil::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const bancomercantil::H4 ctx{&cedente(), agencia4(), numeroRemessa, QDate::currentDate()};
    QString linha = Cnab::fillLayers(ctx, 400, bancomercantil::kHeader400);
    UpperAscii(linha);
    remessa.append(linha);
}

// Instructions are zero-filled on the left: "7" is instruction 07, not 70.
void TVIRuBancoMercantil::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancomercantil::D4 ctx{&titulo, &cedente()};
    ctx.codigoCedente = codigoCedente9();
    ctx.nossoNumero = MontarNossoNumeroCompleto(titulo);
    ctx.movimento =
        Cnab::lookup(bancomercantil::kComandos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    if (titulo.Instrucao1.trimmed().size() > 2 || titulo.Instrucao2.trimmed().size() > 2)
        throw EVIRuBoleto(QStringLiteral("Instruções devem ter até 2 caracteres para o Banco Mercantil: %1 %2")
                              .arg(titulo.Instrucao1.trimmed(), titulo.Instrucao2.trimmed()));
    ctx.sequencia = int(remessa.size()) + 1;
    QString linha = Cnab::fillLayers(ctx, 400, bancomercantil::kDetalhe400);
    UpperAscii(linha);
    remessa.append(linha);
}

QStringList TVIRuBancoMercantil::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancomercantil::kHeader400);
    p += Cnab::layoutProblems("detalhe 400", 400, bancomercantil::kDetalhe400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancomercantil {
namespace {

struct Ocorrencia {
    int codigo;
    T tipo;
    const char16_t* texto;
};

constexpr Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, u"Entrada confirmada"},
    {3, T::toRetornoRegistroRecusado, u"Entrada rejeitada"},
    {4, T::toRetornoBaixaTransferenciaParaDesconto, u"Transferência de contrato"},
    {6, T::toRetornoLiquidado, u"Liquidado"},
    {9, T::toRetornoBaixaAutomatica, u"Baixa Automática"},
    {10, T::toRetornoBaixadoViaArquivo, u"Baixa pedido do cedente"},
    {12, T::toRetornoAbatimentoConcedido, u"Abatimento/Desconto concedido"},
    {13, T::toRetornoAbatimentoCancelado, u"Abatimento/Desconto cancelado"},
    {14, T::toRetornoVencimentoAlterado, u"Alteração de vencimento"},
    {15, T::toRetornoLiquidadoEmCartorio, u"Liquidado em cartório"},
    {16, T::toRetornoChequePendenteCompensacao, u"Liquidado com cheque a compensar"},
    {19, T::toRetornoProtestado, u"Alteração de instrução protesto"},
    {22, T::toRetornoAlteracaoSeuNumero, u"Alteração de seu número"},
    {23, T::toRetornoDebitoEmConta, u"Liquidado por débito em conta"},
    {24, T::toRetornoLiquidadoPorConta, u"Liquidado pelo Banco Correspondente"},
    {31, T::toRetornoBaixadoFrancoPagamento, u"Baixa franco de pagamento"},
    {55, T::toRetornoAlteracaoInstrucao, u"Instrução codificada"},
    {56, T::toRetornoSustacaoSolicitada, u"Sustar protesto e manter em carteira"},
    {65, T::toRetornoSegundaViaInstrumentoProtesto, u"Emissão de Segunda via de aviso"},
    {83, T::toRetornoTarifaInstrucao, u"Cobrança automática de tarifas"},
    {85, T::toRetornoBaixaPorProtesto, u"Baixa de título protestado"},
};

// The codes the bank sends back, and 08, which this writer sends for the control number.
constexpr Cnab::Code<int, T> kRemessa[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar}, {10, T::toRemessaNaoProtestar}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto}, {31, T::toRemessaOutrasOcorrencias},
    {34, T::toRemessaBaixaporPagtoDiretoCedente}, {90, T::toRemessaOutrasAlteracoes},
};

}  // namespace
}  // namespace bancomercantil

TVIRuTipoOcorrencia TVIRuBancoMercantil::CodOcorrenciaToTipo(int codigo)
{
    for (const bancomercantil::Ocorrencia& o : bancomercantil::kOcorrencias) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return bancomercantil::T::toTipoOcorrenciaNenhum;
}

QString TVIRuBancoMercantil::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancomercantil::Ocorrencia& o : bancomercantil::kOcorrencias) {
        if (o.tipo == tipo)
            return ZeroFill(o.codigo, 2);
    }
    return {};
}

QString TVIRuBancoMercantil::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    for (const bancomercantil::Ocorrencia& o : bancomercantil::kOcorrencias) {
        if (o.codigo == codigo)
            return ZeroFill(codigo, 2) + QLatin1Char('-') + QString::fromUtf16(o.texto);
    }
    return ZeroFill(codigo, 2) + QLatin1Char('-');
}

TVIRuTipoOcorrencia TVIRuBancoMercantil::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancomercantil::kRemessa, codigo).value_or(bancomercantil::T::toRemessaRegistrar);
}
