#include "finance/boleto/virubancosafra.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSafra::TVIRuBancoSafra(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("Banco Safra");
    fpNumero = 422;
    fpDigito = 7;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 1;
    fpTamanhoMaximoNossoNum = 9;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

QString TVIRuBancoSafra::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(titulo.NossoNumero(), 2, 9);
    return resto == 0 ? QStringLiteral("1") : resto == 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

QString TVIRuBancoSafra::AgenciaContaDigito() const
{
    const TVIRuCedente& c = cedente();
    auto numero = [](const QString& valor, int largura, const QString& nome) {
        QString d = SomenteNumeros(valor);
        while (d.size() > largura && d.startsWith(QLatin1Char('0')))
            d.remove(0, 1);
        if (d.size() > largura)
            throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para o Banco Safra: %3").arg(nome).arg(largura).arg(valor));
        return PadLeft(d, largura, QLatin1Char('0'));
    };
    return numero(c.Agencia(), 5, QStringLiteral("Agência")) + numero(c.Conta(), 8, QStringLiteral("Conta"))
        + numero(c.ContaDigito, 1, QStringLiteral("Dígito da conta"));
}

QString TVIRuBancoSafra::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return QLatin1Char('7') + AgenciaContaDigito() + PadLeft(titulo.NossoNumero(), 9, QLatin1Char('0')) + QLatin1Char('2');
}

QString TVIRuBancoSafra::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return PadLeft(titulo.NossoNumero(), 9, QLatin1Char('0'));
}

QString TVIRuBancoSafra::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const QString acd = AgenciaContaDigito();
    return acd.left(5) + QStringLiteral(" / ") + acd.mid(5);
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace {

struct H {
    const TVIRuCedente* cedente;
    QString agenciaConta;
    int numeroRemessa;
    QDate hoje;
};

struct D {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString agenciaConta;
    QString ocorrencia;
    QString especie;
    QString instrucao2;
    QString abatimentoMulta;
    int dias;              // from the due date to the write-off
    int numeroRemessa;
    int linhas;
};

struct R {
    int quantidade;
    Currency total;
    int numeroRemessa;
    int linhas;
};

void digitosQueCabem(FieldSink& s, const QString& valor, const QString& nome)
{
    const QString d = SomenteNumeros(valor);
    if (d.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3").arg(nome).arg(s.width()).arg(valor));
    s.text(d);
}

void textoQueCabe(FieldSink& s, const QString& valor, const QString& nome)
{
    if (valor.size() > s.width())
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 caracteres do arquivo: %3").arg(nome).arg(s.width()).arg(valor));
    s.text(valor);
}

// An instruction code or count of two digits; text or more digits are refused, not read as 0 or cut.
QString doisDigitos(const QString& valor, const QString& nome)
{
    const QString v = valor.trimmed();
    if (v.size() > 2 || (!v.isEmpty() && !SoDigitos(v)))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até 2 dígitos para o Banco Safra: %2").arg(nome, valor));
    return PadLeft(v, 2, QLatin1Char('0'));
}

constexpr Field<H> kHeader400[] = {
    Cnab::lit<H>(1, 11, "01REMESSA01"),
    Cnab::lit<H>(12, 15, "COBRANCA"),
    {27, 14, Pic::A, [](const H& c, FieldSink& s) { s.text(c.agenciaConta); }},
    Cnab::blanks<H>(41, 6),
    {47, 30, Pic::A, [](const H& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H>(77, 3, "422"),
    Cnab::lit<H>(80, 15, "BANCO SAFRA"),
    {95, 6, Pic::N, [](const H& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H>(101, 291),
    {392, 3, Pic::N, [](const H& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H>(395, 6, "000001"),
};

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {2, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {18, 14, Pic::A, [](const D& c, FieldSink& s) { s.text(c.agenciaConta); }},
    Cnab::blanks<D>(32, 6),
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {63, 9, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.titulo->NossoNumero()); }},
    Cnab::blanks<D>(72, 14),
    {86, 6, Pic::A, [](const D& c, FieldSink& s) {
         if (c.titulo->DataMoraJuros.isValid())
             s.text(FormataData(c.titulo->DataMoraJuros, u"ddmmyy"));
     }},
    Cnab::blanks<D>(92, 10),
    Cnab::lit<D>(102, 3, "000"),
    Cnab::blanks<D>(105, 1),
    {106, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(doisDigitos(c.titulo->Instrucao3, QStringLiteral("Instrução 3"))); }},
    {108, 1, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->Carteira(), QStringLiteral("Carteira")); }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { textoQueCabe(s, c.titulo->NumeroDocumento, QStringLiteral("Número do documento")); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 8, "42200000"),
    {148, 2, Pic::B, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(doisDigitos(c.titulo->Instrucao1, QStringLiteral("Instrução 1"))); }},
    {159, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucao2); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDesconto); }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::A, [](const D& c, FieldSink& s) { s.text(c.abatimentoMulta); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuPessoa p = c.titulo->Sacado.Pessoa;
         s.text(p == TVIRuPessoa::pFisica ? u"01" : p == TVIRuPessoa::pJuridica ? u"02" : u"03");
     }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero); }},
    {315, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    Cnab::blanks<D>(325, 2),
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 30, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {382, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(c.dias); }},
    Cnab::blanks<D>(385, 3),
    {388, 1, Pic::A, [](const D& c, FieldSink& s) {
         switch (c.titulo->TipoDesconto) {
         case TVIRuTipoDesconto::tdValorFixoAteDataInformada: s.text(u"1"); break;
         case TVIRuTipoDesconto::tdPercentualAteDataInformada: s.text(u"2"); break;
         case TVIRuTipoDesconto::tdValorAntecipacaoDiaCorrido: s.text(u"3"); break;
         case TVIRuTipoDesconto::tdPercentualSobreValorNominalDiaCorrido: s.text(u"5"); break;
         default: s.text(u"0"); break;
         }
     }},
    Cnab::lit<D>(389, 3, "422"),
    {392, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Field<R> kTrailer400[] = {
    Cnab::lit<R>(1, 1, "9"),
    Cnab::blanks<R>(2, 367),
    {369, 8, Pic::N, [](const R& c, FieldSink& s) { s.number(c.quantidade); }},
    {377, 15, Pic::N, [](const R& c, FieldSink& s) { s.cents(c.total); }},
    {392, 3, Pic::N, [](const R& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {395, 6, Pic::N, [](const R& c, FieldSink& s) { s.number(c.linhas + 1); }},
};

constexpr Cnab::Code<T, const char*> kOcorrenciasRemessa[] = {
    {T::toRemessaBaixar, "02"},           {T::toRemessaConcederAbatimento, "04"},      {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaAlterarExclusivoCliente, "07"}, {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaProtestar, "09"},        {T::toRemessaNaoProtestar, "10"},            {T::toRemessaNaoCobrarJurosMora, "11"},
    {T::toRemessaCobrarJurosMora, "16"},  {T::toRemessaAlterarValorTitulo, "31"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "09"},
};

}  // namespace

void TVIRuBancoSafra::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha = Cnab::fill<H>(kHeader400, {&cedente(), AgenciaContaDigito(), numeroRemessa, QDate::currentDate()}, 400);
    UpperAscii(linha);
    m_numeroRemessa = numeroRemessa;
    m_quantidade400 = 0;
    m_total400 = Currency();
    remessa.append(linha);
}

void TVIRuBancoSafra::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    D ctx{&titulo, &cedente(), AgenciaContaDigito(), Cnab::lookup(kOcorrenciasRemessa, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
          {}, {}, {}, 0, m_numeroRemessa, int(remessa.size())};
    const QString especie = titulo.EspecieDoc.trimmed();
    const std::optional<QString> codigoEspecie = Cnab::lookup(kEspecies, QStringView(especie));
    if (!codigoEspecie && especie.size() > 2)   // "DMI" cut to "DM" would be another species
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres do arquivo: %1").arg(especie));
    ctx.especie = codigoEspecie ? *codigoEspecie : especie;
    const QString instrucao3 = doisDigitos(titulo.Instrucao3, QStringLiteral("Instrução 3"));
    ctx.instrucao2 = instrucao3.toInt() >= 1 ? QStringLiteral("10") : doisDigitos(titulo.Instrucao2, QStringLiteral("Instrução 2"));
    const bool multa = ctx.ocorrencia == u"01" && titulo.PercentualMulta > Currency()
        && (titulo.Instrucao1.startsWith(u"16") || titulo.Instrucao2.startsWith(u"16"));
    if (multa) {
        const qint64 centesimos = EmCentavos(titulo.PercentualMulta);
        if (centesimos > 9999)
            throw EVIRuBoleto(QStringLiteral("Percentual de multa não cabe em 4 dígitos do arquivo: %1").arg(FormataValorBR(titulo.PercentualMulta)));
        ctx.abatimentoMulta = FormataData(titulo.DataMulta, u"ddmmyy") + ZeroFill(centesimos, 4) + QStringLiteral("000");
    } else {
        const qint64 centavos = EmCentavos(titulo.ValorAbatimento);
        if (centavos < 0 || centavos > 9999999999999LL)
            throw EVIRuBoleto(QStringLiteral("Abatimento não cabe em 13 dígitos do arquivo: %1").arg(FormataValorBR(titulo.ValorAbatimento)));
        ctx.abatimentoMulta = ZeroFill(centavos, 13);
    }
    if (titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento()) {
        ctx.dias = int(titulo.Vencimento().daysTo(titulo.DataBaixa));
        if (ctx.dias > 999)
            throw EVIRuBoleto(QStringLiteral("Prazo de baixa não cabe em 3 dígitos do arquivo: %1 dias").arg(ctx.dias));
    }
    // The detail keeps its letters as given.
    remessa.append(Cnab::fill<D>(kDetalhe400, ctx, 400));
    ++m_quantidade400;
    m_total400 += titulo.ValorDocumento();
}

void TVIRuBancoSafra::GerarRegistroTrailler400(QStringList& remessa)
{
    QString linha = Cnab::fill<R>(kTrailer400, {m_quantidade400, m_total400, m_numeroRemessa, int(remessa.size())}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QString TVIRuBancoSafra::GerarRegistroHeader240(int)
{
    throw EVIRuBoleto(QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

QStringList TVIRuBancoSafra::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, kHeader400) + layoutProblems("detalhe 400", 400, kDetalhe400)
        + layoutProblems("trailer 400", 400, kTrailer400);
}
