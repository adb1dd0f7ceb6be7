#include "finance/boleto/virubancosafra.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutbradesco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucalcdigito.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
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

namespace bancosafra {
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
}  // namespace bancosafra

void TVIRuBancoSafra::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString linha = Cnab::fill<bancosafra::H>(
        bancosafra::kHeader400, {&cedente(), AgenciaContaDigito(), numeroRemessa, QDate::currentDate()}, 400);
    UpperAscii(linha);
    m_numeroRemessa = numeroRemessa;
    m_quantidade400 = 0;
    m_total400 = Currency();
    remessa.append(linha);
}

void TVIRuBancoSafra::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancosafra::D ctx{&titulo, &cedente(), AgenciaContaDigito(),
                      Cnab::lookup(bancosafra::kOcorrenciasRemessa, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
                      {}, {}, {}, 0, m_numeroRemessa, int(remessa.size())};
    const QString especie = titulo.EspecieDoc.trimmed();
    const std::optional<QString> codigoEspecie = Cnab::lookup(bancosafra::kEspecies, QStringView(especie));
    if (!codigoEspecie && especie.size() > 2)   // "DMI" cut to "DM" would be another species
        throw EVIRuBoleto(QStringLiteral("Espécie do documento não cabe em 2 caracteres do arquivo: %1").arg(especie));
    ctx.especie = codigoEspecie ? *codigoEspecie : especie;
    const QString instrucao3 = bancosafra::doisDigitos(titulo.Instrucao3, QStringLiteral("Instrução 3"));
    ctx.instrucao2 = instrucao3.toInt() >= 1
        ? QStringLiteral("10")
        : bancosafra::doisDigitos(titulo.Instrucao2, QStringLiteral("Instrução 2"));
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
    remessa.append(Cnab::fill<bancosafra::D>(bancosafra::kDetalhe400, ctx, 400));
    ++m_quantidade400;
    m_total400 += titulo.ValorDocumento();
}

void TVIRuBancoSafra::GerarRegistroTrailler400(QStringList& remessa)
{
    QString linha = Cnab::fill<bancosafra::R>(bancosafra::kTrailer400,
                                              {m_quantidade400, m_total400, m_numeroRemessa, int(remessa.size())}, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancosafra {
namespace {

struct H240 {
    const TVIRuCedente* cedente;
    QString agencia;   // five digits, as the barcode and the 400 file hold it
    int numeroRemessa;
    int versaoArquivo;
    int versaoLote;
    QDateTime agora;
    QDate credito;
};

struct S240 {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString agencia;
    QString ocorrencia;
    QString especie;
    QString caracteristica;   // positions 61-62
    QString juros;            // code, date (8) and value (15)
    QString desconto;         // code and date
    QString protesto;         // code and days
    QString baixa;            // code and days
    QString mensagem;         // 80 characters
    QString multa;            // code
    int registro;
};

struct R240 {
    QString banco;   // three digits
    int sequencia;
    const int* quantidade;
    const Currency* valor;
};

QString tipoInscricao(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : p == TVIRuPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

// One character of the account data; a longer digit would name another account.
void umCaractere(FieldSink& s, const QString& valor, const QString& nome)
{
    textoQueCabe(s, valor.trimmed(), nome);
}

void contaCedente(FieldSink& s, const TVIRuCedente& c)
{
    digitosQueCabem(s, c.Conta(), QStringLiteral("Conta"));
}

constexpr Field<H240> kHeaderArquivo240[] = {
    Cnab::lit<H240>(1, 8, "42200000"),
    Cnab::blanks<H240>(9, 9),
    {18, 1, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }},
    {19, 14, Pic::Z, [](const H240& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {33, 20, Pic::B, [](const H240& c, FieldSink& s) { textoQueCabe(s, c.cedente->CodigoCedente, QStringLiteral("Código do cedente")); }},
    {53, 5, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.agencia); }},
    {58, 1, Pic::A, [](const H240& c, FieldSink& s) { umCaractere(s, c.cedente->AgenciaDigito, QStringLiteral("Dígito da agência")); }},
    {59, 12, Pic::Z, [](const H240& c, FieldSink& s) { contaCedente(s, *c.cedente); }},
    {71, 1, Pic::A, [](const H240& c, FieldSink& s) { umCaractere(s, c.cedente->ContaDigito, QStringLiteral("Dígito da conta")); }},
    Cnab::blanks<H240>(72, 1),
    {73, 30, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H240>(103, 30, "BANCO SAFRA S/A"),
    Cnab::blanks<H240>(133, 10),
    Cnab::lit<H240>(143, 1, "1"),
    {144, 8, Pic::N, [](const H240& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.versaoArquivo); }},
    Cnab::lit<H240>(167, 5, "01600"),
    Cnab::blanks<H240>(172, 69),
};

constexpr Field<H240> kHeaderLote240[] = {
    Cnab::lit<H240>(1, 13, "42200011R01  "),
    {14, 3, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.versaoLote); }},
    Cnab::blanks<H240>(17, 1),
    {18, 1, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }},
    {19, 15, Pic::Z, [](const H240& c, FieldSink& s) { digitosQueCabem(s, c.cedente->CNPJCPF(), QStringLiteral("CNPJ/CPF do cedente")); }},
    {34, 20, Pic::B, [](const H240& c, FieldSink& s) { textoQueCabe(s, c.cedente->CodigoCedente, QStringLiteral("Código do cedente")); }},
    {54, 5, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.agencia); }},
    {59, 1, Pic::A, [](const H240& c, FieldSink& s) { umCaractere(s, c.cedente->AgenciaDigito, QStringLiteral("Dígito da agência")); }},
    {60, 12, Pic::Z, [](const H240& c, FieldSink& s) { contaCedente(s, *c.cedente); }},
    {72, 1, Pic::A, [](const H240& c, FieldSink& s) { umCaractere(s, c.cedente->ContaDigito, QStringLiteral("Dígito da conta")); }},
    Cnab::blanks<H240>(73, 1),
    {74, 30, Pic::A, [](const H240& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<H240>(104, 80),
    {184, 8, Pic::N, [](const H240& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const H240& c, FieldSink& s) { s.date(c.agora.date()); }},
    {200, 8, Pic::N, [](const H240& c, FieldSink& s) { s.date(c.credito); }},
    Cnab::blanks<H240>(208, 33),
};

// Positions 1 to 17 of every segment; `letra` at 14.
template <char letra>
constexpr Field<S240> kInicioSegmento[] = {
    Cnab::lit<S240>(1, 8, "42200013"),
    {9, 5, Pic::N, [](const S240& c, FieldSink& s) { s.number(c.registro); }},
    {14, 1, Pic::A, [](const S240&, FieldSink& s) { s.text(QString(QLatin1Char(letra))); }},
    Cnab::blanks<S240>(15, 1),
    {16, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.ocorrencia); }},
};

constexpr Field<S240> kSegmentoP240[] = {
    {18, 5, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.agencia); }},
    {23, 1, Pic::A, [](const S240& c, FieldSink& s) { umCaractere(s, c.cedente->AgenciaDigito, QStringLiteral("Dígito da agência")); }},
    {24, 12, Pic::Z, [](const S240& c, FieldSink& s) { contaCedente(s, *c.cedente); }},
    {36, 1, Pic::A, [](const S240& c, FieldSink& s) { umCaractere(s, c.cedente->ContaDigito, QStringLiteral("Dígito da conta")); }},
    Cnab::blanks<S240>(37, 1),
    {38, 20, Pic::A, [](const S240& c, FieldSink& s) { textoQueCabe(s, c.titulo->NossoNumero(), QStringLiteral("Nosso número")); }},
    {58, 1, Pic::A, [](const S240& c, FieldSink& s) { umCaractere(s, c.titulo->Carteira(), QStringLiteral("Carteira")); }},
    {59, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.cedente->TipoCarteira == TVIRuTipoCarteira::tctRegistrada ? u"1" : u"2"); }},
    {60, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.cedente->TipoDocumento == 2 ? u"2" : u"1"); }},
    {61, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.caracteristica); }},
    {63, 15, Pic::A, [](const S240& c, FieldSink& s) {
         const QString& doc = c.titulo->NumeroDocumento;
         textoQueCabe(s, doc.isEmpty() ? c.titulo->NossoNumero() : doc, QStringLiteral("Número do documento"));
     }},
    {78, 8, Pic::N, [](const S240& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {101, 5, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.agencia); }},
    Cnab::blanks<S240>(106, 1),
    {107, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S240& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 24, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.juros); }},
    {142, 9, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.desconto); }},
    {151, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S240& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S240& c, FieldSink& s) { textoQueCabe(s, c.titulo->SeuNumero, QStringLiteral("Seu número")); }},
    {221, 3, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 4, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.baixa); }},
    Cnab::lit<S240>(228, 12, "090000000000"),
    Cnab::blanks<S240>(240, 1),
};

constexpr Field<S240> kSegmentoQ240[] = {
    {18, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(tipoInscricao(c.titulo->Sacado.Pessoa)); }},
    {19, 15, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CNPJCPF, QStringLiteral("CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado.trimmed()); }},
    {74, 40, Pic::A, [](const S240& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    // The CEP's eight digits, its five and its three at once.
    {129, 8, Pic::Z, [](const S240& c, FieldSink& s) { digitosQueCabem(s, c.titulo->Sacado.CEP, QStringLiteral("CEP")); }},
    {137, 15, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {152, 2, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S240& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("0") : tipoInscricao(a.Pessoa));
     }},
    // Digits only: a masked CNPJ would put its dots in a number field.
    {155, 15, Pic::Z, [](const S240& c, FieldSink& s) {
         digitosQueCabem(s, c.titulo->Sacado.SacadoAvalista.CNPJCPF, QStringLiteral("CNPJ/CPF do avalista"));
     }},
    {170, 40, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S240>(210, 3, "422"),
    {213, 20, Pic::A, [](const S240& c, FieldSink& s) { textoQueCabe(s, c.titulo->NossoNumero(), QStringLiteral("Nosso número")); }},
    Cnab::blanks<S240>(233, 8),
};

constexpr Field<S240> kSegmentoR240[] = {
    Cnab::lit<S240>(18, 1, "0"),
    Cnab::zeros<S240>(19, 23),
    Cnab::lit<S240>(42, 1, "0"),
    Cnab::zeros<S240>(43, 23),
    {66, 1, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.multa); }},
    {67, 8, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.date(c.titulo->DataMulta);
         else
             s.zeros();
     }},
    {75, 15, Pic::N, [](const S240& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.cents(c.titulo->PercentualMulta);
         else
             s.zeros();
     }},
    Cnab::blanks<S240>(90, 10),
    {100, 80, Pic::A, [](const S240& c, FieldSink& s) { s.text(c.mensagem); }},
    Cnab::blanks<S240>(180, 61),
};

constexpr Field<R240> kTrailerLote240[] = {
    {1, 8, Pic::A, [](const R240& c, FieldSink& s) { s.text(c.banco + QStringLiteral("00015")); }},
    Cnab::blanks<R240>(9, 9),
    {18, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.sequencia + 2); }},
    {24, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.quantidade[0]); }},
    {30, 17, Pic::N, [](const R240& c, FieldSink& s) { s.cents(c.valor[0]); }},
    {47, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.quantidade[1]); }},
    {53, 17, Pic::N, [](const R240& c, FieldSink& s) { s.cents(c.valor[1]); }},
    {70, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.quantidade[2]); }},
    {76, 17, Pic::N, [](const R240& c, FieldSink& s) { s.cents(c.valor[2]); }},
    {93, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.quantidade[3]); }},
    {99, 17, Pic::N, [](const R240& c, FieldSink& s) { s.cents(c.valor[3]); }},
    Cnab::blanks<R240>(116, 125),
};

constexpr Field<R240> kTrailerArquivo240[] = {
    {1, 8, Pic::A, [](const R240& c, FieldSink& s) { s.text(c.banco + QStringLiteral("99999")); }},
    Cnab::blanks<R240>(9, 9),
    Cnab::lit<R240>(18, 6, "000001"),
    {24, 6, Pic::N, [](const R240& c, FieldSink& s) { s.number(c.sequencia + 4); }},
    Cnab::lit<R240>(30, 6, "000000"),
    Cnab::blanks<R240>(36, 205),
};

constexpr Cnab::Code<T, const char*> kOcorrencias240[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaConcederDesconto, "10"},
    {T::toRemessaCancelarDesconto, "11"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "18"},
    {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaAlterarControleParticipante, "07"},
    {T::toRemessaNaoProtestar, "98"},
    {T::toRemessaAlterarOutrosDados, "31"},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies240[] = {
    {u"DM", "02"}, {u"DS", "04"}, {u"NP", "12"}, {u"NR", "13"}, {u"RC", "17"}, {u"AP", "20"}, {u"CH", "97"}, {u"ND", "98"},
};

// The characteristic's slot in the batch totals, or -1 for one the batch does not total.
int indiceCaracteristica(TVIRuCaracTitulo c)
{
    switch (c) {
    case TVIRuCaracTitulo::tcSimples: return 0;
    case TVIRuCaracTitulo::tcVinculada: return 1;
    case TVIRuCaracTitulo::tcCaucionada: return 2;
    case TVIRuCaracTitulo::tcDescontada: return 3;
    default: return -1;
    }
}

QString data8(const QDate& d)
{
    return d.isValid() ? FormataData(d, u"ddmmyyyy") : QStringLiteral("00000000");
}

QString numeroQueCabe(qint64 valor, int largura, const QString& nome)
{
    if (valor < 0 || QString::number(valor).size() > largura)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos do arquivo: %3").arg(nome).arg(largura).arg(valor));
    return ZeroFill(valor, largura);
}

}  // namespace
}  // namespace bancosafra

QString TVIRuBancoSafra::GerarRegistroHeader240(int numeroRemessa)
{
    const bancosafra::H240 ctx{&cedente(), AgenciaContaDigito().left(5), numeroRemessa, LayoutVersaoArquivo(),
                               LayoutVersaoLote(), QDateTime::currentDateTime(), boleto().DataCreditoLanc};
    QString texto = Cnab::fill<bancosafra::H240>(bancosafra::kHeaderArquivo240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosafra::H240>(bancosafra::kHeaderLote240, ctx, 240);
    UpperAscii(texto);
    m_numeroRemessa = numeroRemessa;
    m_sequencia240 = 0;
    std::fill(std::begin(m_quantidade240), std::end(m_quantidade240), 0);
    std::fill(std::begin(m_valor240), std::end(m_valor240), Currency());
    return texto;
}

QString TVIRuBancoSafra::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    bancosafra::S240 ctx{&titulo, &c, AgenciaContaDigito().left(5),
                         Cnab::lookup(bancosafra::kOcorrencias240, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01")),
                         {}, {}, {}, {}, {}, {}, {}, {}, m_sequencia240 + 1};

    const QString especie = titulo.EspecieDoc.trimmed();
    if (const std::optional<QString> codigo = Cnab::lookup(bancosafra::kEspecies240, QStringView(especie)))
        ctx.especie = *codigo;
    else if (std::any_of(std::begin(bancosafra::kEspecies240), std::end(bancosafra::kEspecies240),
                         [&](const auto& e) { return especie == QLatin1String(e.value); }))
        ctx.especie = especie;
    else
        throw EVIRuBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));

    const int indice = bancosafra::indiceCaracteristica(c.CaracTitulo);
    if (LayoutVersaoLote() == 60) {
        ctx.caracteristica = QLatin1String(c.ResponEmissao == TVIRuResponEmissao::tbBancoEmite ? "1" : "2")
            + QLatin1String(c.IdentDistribuicao == TVIRuIdentDistribuicao::tbBancoDistribui ? "1" : "2");
    } else {
        static const char* const kCodigos[] = {"1", "5", "3", "4"};
        if (indice < 0)   // no code of the bank's: the slip would go to another portfolio
            throw EVIRuBoleto(QStringLiteral("Característica do título não aceita pelo Banco Safra no CNAB 240"));
        ctx.caracteristica = QLatin1String(kCodigos[indice]) + QLatin1Char('2');
    }

    if (titulo.ValorMoraJuros > Currency()) {
        const QString codigo = titulo.CodigoMora().isEmpty() ? QStringLiteral("1") : titulo.CodigoMora();
        if (codigo.size() != 1)
            throw EVIRuBoleto(QStringLiteral("Código de mora não cabe em 1 caractere do arquivo: %1").arg(codigo));
        const QString valor = codigo == u"2"
            ? DefineValorMoraJuros(15, titulo)
            : bancosafra::numeroQueCabe(EmCentavos(titulo.ValorMoraJuros), 15, QStringLiteral("Juros de mora"));
        ctx.juros = codigo + bancosafra::data8(titulo.DataMoraJuros) + valor;
    } else {
        ctx.juros = QStringLiteral("300000000") + ZeroFill(0, 15);
    }
    if (ctx.juros.size() != 24)
        throw EVIRuBoleto(QStringLiteral("Juros de mora não cabem em 15 dígitos do arquivo: %1").arg(FormataValorBR(titulo.ValorMoraJuros)));

    switch (titulo.TipoDesconto) {
    case TVIRuTipoDesconto::tdNaoConcederDesconto: ctx.desconto = QStringLiteral("0"); break;
    case TVIRuTipoDesconto::tdValorFixoAteDataInformada: ctx.desconto = QStringLiteral("1"); break;
    case TVIRuTipoDesconto::tdPercentualAteDataInformada: ctx.desconto = QStringLiteral("2"); break;
    default: throw EVIRuBoleto(QStringLiteral("Tipo de desconto não aceito pelo Banco Safra no CNAB 240"));
    }
    ctx.desconto +=
        titulo.ValorDesconto > Currency() ? bancosafra::data8(titulo.DataDesconto) : QStringLiteral("00000000");

    // The protest code is also kept in the slip's first instruction, but only once the records exist.
    QString instrucao1;
    if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
        const QString atual = titulo.Instrucao1.trimmed();
        static const QStringList kProtesto = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                              QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("9")};
        instrucao1 = kProtesto.contains(atual) ? titulo.Instrucao1
                                               : QLatin1String(titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis ? "2" : "1");
        ctx.protesto = instrucao1.left(1)
            + bancosafra::numeroQueCabe(titulo.DiasDeProtesto(), 2, QStringLiteral("Prazo de protesto"));
    } else {
        instrucao1 = QStringLiteral("3");
        ctx.protesto = QStringLiteral("300");
    }

    const QString instrucao2 = titulo.Instrucao2.trimmed();
    ctx.baixa = (instrucao2.isEmpty() ? QStringLiteral(" ") : instrucao2.left(1))
        + (titulo.DataBaixa.isValid() ? bancosafra::numeroQueCabe(titulo.Vencimento().daysTo(titulo.DataBaixa), 3,
                                                                  QStringLiteral("Prazo de baixa"))
                                      : QStringLiteral("000"));

    QString texto =
        Cnab::fillLayers<bancosafra::S240>(ctx, 240, bancosafra::kInicioSegmento<'P'>, bancosafra::kSegmentoP240);
    int registros = 1;
    if (ctx.ocorrencia == u"01") {
        ctx.multa = titulo.PercentualMulta > Currency() ? (titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2")) : QStringLiteral("0");
        const QStringList& m = titulo.Mensagem;
        ctx.mensagem = m.isEmpty() ? QString() : PadRight(QStringView(m.at(0)).left(40), 40) + (m.size() > 1 ? m.at(1).left(40) : QString());
        ctx.registro = m_sequencia240 + 2;
        texto += QStringLiteral("\r\n")
            + Cnab::fillLayers<bancosafra::S240>(ctx, 240, bancosafra::kInicioSegmento<'Q'>, bancosafra::kSegmentoQ240);
        ctx.registro = m_sequencia240 + 3;
        texto += QStringLiteral("\r\n")
            + Cnab::fillLayers<bancosafra::S240>(ctx, 240, bancosafra::kInicioSegmento<'R'>, bancosafra::kSegmentoR240);
        registros = 3;
    }

    // Every record of the slip exists: only now does it count.
    m_sequencia240 += registros;
    if (indice >= 0) {
        ++m_quantidade240[indice];
        m_valor240[indice] += titulo.ValorDocumento();
    }
    titulo.Instrucao1 = instrucao1;
    return texto;
}

QString TVIRuBancoSafra::Trailers240(int banco, int sequencia, const int (&quantidade)[4], const Currency (&valor)[4])
{
    const bancosafra::R240 ctx{ZeroFill(banco, 3), sequencia, quantidade, valor};
    return Cnab::fill<bancosafra::R240>(bancosafra::kTrailerLote240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancosafra::R240>(bancosafra::kTrailerArquivo240, ctx, 240);
}

QString TVIRuBancoSafra::GerarRegistroTrailler240(const QStringList&)
{
    return Trailers240(fpNumero, m_sequencia240, m_quantidade240, m_valor240);
}

QStringList TVIRuBancoSafra::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancosafra::kHeader400)
        + layoutProblems("detalhe 400", 400, bancosafra::kDetalhe400)
        + layoutProblems("trailer 400", 400, bancosafra::kTrailer400)
        + layoutProblems("header de arquivo 240", 240, bancosafra::kHeaderArquivo240)
        + layoutProblems("header de lote 240", 240, bancosafra::kHeaderLote240)
        + layoutProblems("segmento P", 240, bancosafra::kInicioSegmento<'P'>, bancosafra::kSegmentoP240)
        + layoutProblems("segmento Q", 240, bancosafra::kInicioSegmento<'Q'>, bancosafra::kSegmentoQ240)
        + layoutProblems("segmento R", 240, bancosafra::kInicioSegmento<'R'>, bancosafra::kSegmentoR240)
        + layoutProblems("trailer de lote 240", 240, bancosafra::kTrailerLote240)
        + layoutProblems("trailer de arquivo 240", 240, bancosafra::kTrailerArquivo240);
}

// ---------------------------------------------------------------------------------------------
// Code tables (both layouts)

namespace bancosafra {
namespace {

constexpr LayoutBradesco::CodigoOcorrencia kOcorrencias[] = {
    {2, {T::toRetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"}},
    {3, {T::toRetornoRegistroRecusado, u"03-ENTRADA REJEITADA"}},
    {4, {T::toRetornoTransferenciaCarteiraEntrada, u"04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"}},
    {5, {T::toRetornoTransferenciaCarteiraBaixa, u"05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"}},
    {6, {T::toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"}},
    {7, {T::toRetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"}},
    {9, {T::toRetornoBaixaAutomatica, u"09-BAIXADO AUTOMATICAMENTE"}},
    {10, {T::toRetornoBaixadoInstAgencia, u"10-BAIXADO CONFORME INSTRUÇÕES"}},
    {11, {T::toRetornoTituloEmSer, u"11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"}},
    {12, {T::toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"}},
    {13, {T::toRetornoAbatimentoCancelado, u"13-ABATIMENTO CANCELADO"}},
    {14, {T::toRetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"}},
    {15, {T::toRetornoLiquidadoEmCartorio, u"15-LIQUIDAÇÃO EM CARTÓRIO"}},
    {16, {T::toRetornoBaixadoFrancoPagamento, u"16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"}},
    {17, {T::toRetornoEntradaBorderoManual, u"17-ENTRADA POR BORDERO MANUAL"}},
    {18, {T::toRetornoAlteracaoUsoCedente, u"18-ALTERACAO DE USO DO CEDENTE"}},
    {19, {T::toRetornoRecebimentoInstrucaoProtestar, u"19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"}},
    {20, {T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-CONFIRMAÇÃO DE SUSTAR PROTESTO"}},
    {21, {T::toRetornoTransferenciaCedente, u"21-TRANSFERÊNCIA DE CEDENTE"}},
    {23, {T::toRetornoEncaminhadoACartorio, u"23-TÍTULO ENVIADO A CARTÓRIO"}},
    {40, {T::toRetornoBaixaPorProtesto, u"40-BAIXA DE TÍTULO PROTESTADO"}},
    {41, {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"41-LIQUIDAÇÃO DE TÍTULO BAIXADO"}},
    {42, {T::toRetornoRetiradoDeCartorio, u"42-TÍTULO RETIRADO DO CARTÓRIO"}},
    {43, {T::toRetornoDespesaCartorio, u"43-DESPESA DE CARTÓRIO"}},
    {44, {T::toRetornoDebitoDiretoAutorizado, u"44-ACEITE DO TÍTULO DDA PELO SACADO"}},
    {45, {T::toRetornoDebitoDiretoNaoAutorizado, u"45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"}},
    {51, {T::toRetornoRecebimentoInstrucaoAlterarValorTitulo, u"51-VALOR DO TÍTULO ALTERADO"}},
    {52, {T::toRetornoAlteracaoDataEmissao, u"52-ACERTO DE DATA DE EMISSAO"}},
    {53, {T::toRetornoAlteracaoEspecie, u"53-ACERTO DE COD ESPECIE DOCTO"}},
    {54, {T::toRetornoAlteracaoSeuNumero, u"54-ALTERACAO DE SEU NUMERO"}},
    {60, {T::toRetornoEqualizacaoVendor, u"60-EQUALIZACAO VENDOR"}},
    {77, {T::toRetornoRecebimentoInstrucaoAlterarJuros, u"77-ALT. INSTR. COBR. - JUROS"}},
};

constexpr Cnab::Code<int, const char16_t*> kMotivos[] = {
    {1, u"001-MOEDA INVÁLIDA"},
    {4, u"004-TIPO DE IOF. INVÁLIDO PARA CPBRANÇA DE SEGUROS"},
    {8, u"008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {12, u"012-CEP DE CIDADE INEXISTENTE"},
    {13, u"013 - CEP FORA DE FAIXA DA CIDADE"},
    {16, u"016 - CEP NÃO CONSTA NA TABELA SAFRA"},
    {28, u"028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {50, u"050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {57, u"057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô disponível)"},
    {63, u"063 - Carteira inválida para Cobrança Direta"},
    {65, u"065 - OPERAÇÃO / Título JÁ EXISTENTE"},
    {80, u"080 - TÍTULO JÁ Baixado"},
    {99, u"099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {115, u"115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};

}  // namespace
}  // namespace bancosafra

TVIRuTipoOcorrencia TVIRuBancoSafra::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<LayoutBradesco::Ocorrencia> o = Cnab::lookup(bancosafra::kOcorrencias, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoSafra::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const LayoutBradesco::CodigoOcorrencia& o : bancosafra::kOcorrencias) {
        if (o.value.tipo == tipo)
            return ZeroFill(o.key, 2);
    }
    return QStringLiteral("02");
}

QString TVIRuBancoSafra::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const std::optional<LayoutBradesco::Ocorrencia> o =
        Cnab::lookup(bancosafra::kOcorrencias, int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0)));
    return o ? QString::fromUtf16(o->descricao) : QString();
}

TVIRuTipoOcorrencia TVIRuBancoSafra::CodOcorrenciaToTipoRemessa(int codigo)
{
    for (const auto& o : bancosafra::kOcorrenciasRemessa) {
        if (QLatin1String(o.value).toInt() == codigo)
            return o.key;
    }
    return T::toRemessaRegistrar;
}

QString TVIRuBancoSafra::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    if (tipo != T::toRetornoRegistroRecusado)
        return {};
    if (const std::optional<QString> texto = Cnab::lookup(bancosafra::kMotivos, motivo))
        return *texto;
    // The bank numbers its refusals from 1 to 99; those without a text of their own here are
    // still named as refusals, by their number.
    if (motivo >= 1 && motivo <= 99)
        return ZeroFill(motivo, 3) + (motivo <= 12 ? QStringLiteral("-") : QStringLiteral(" - ")) + QStringLiteral("REJEIÇÃO ")
            + ZeroFill(motivo, 3) + QStringLiteral(" DO BANCO SAFRA");
    return ZeroFill(std::max(motivo, 0), 3) + QStringLiteral(" - Outros Motivos");
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoSafra::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigoEmpresa = header.trimmed(27, 14);
    const QString agencia = primeiro.trimmed(18, 5);
    const QString conta = primeiro.trimmed(23, fpTamanhoConta);
    b.DataArquivo = header.date(95, 6);
    b.NumeroArquivo = int(header.numberOr(392, 3, 0));
    ValidarDadosRetorno(agencia, conta, {}, false);
    if (!b.LeCedenteRetorno && PadLeft(c.CodigoCedente, 14, QLatin1Char('0')) != codigoEmpresa)
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    c.setTipoInscricao(primeiro.numberOr(2, 2, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(primeiro.text(4, 14));
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one; the rest is still taken
    }
    c.CodigoCedente = codigoEmpresa;
    c.Nome = header.trimmed(47, 30);
    c.setAgencia(agencia);
    c.AgenciaDigito = primeiro.trimmed(22, 1);
    c.setConta(conta);
    c.ContaDigito = primeiro.text(31, 1);
}

void TVIRuBancoSafra::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setCarteira(l.text(108, 1));
    t.setNossoNumero(l.text(63, 9));
    const int ocorrencia = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    t.DataOcorrencia = l.date(111, 6);
    if (ocorrencia == 3) {
        t.MotivoRejeicaoComando.append(l.text(105, 3));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(T::toRetornoRegistroRecusado, int(l.number(105, 3))));
    }
    t.NumeroDocumento = l.text(117, 10);
    if (l.text(147, 2) != u"00")
        t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.EspecieDoc = l.text(174, 2);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (l.text(296, 2) != u"00")
        t.DataCredito = l.date(296, 6);
}

void TVIRuBancoSafra::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    b.DataArquivo = header.date(144, 8);
    b.NumeroArquivo = int(header.numberOr(158, 6, 0));
    const QString documento = SomenteNumeros(header.text(19, 14));
    QString convenio = header.text(33, 9);
    while (convenio.startsWith(QLatin1Char('0')))
        convenio.remove(0, 1);
    ValidarDadosRetorno({}, {}, documento, false);
    if (!b.LeCedenteRetorno)
        return;
    c.setTipoInscricao(header.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    c.Nome = header.trimmed(73, 30);
    c.setCNPJCPF(documento);
    c.Convenio = convenio.trimmed();
    c.setAgencia(header.trimmed(53, 5));
    c.AgenciaDigito = header.trimmed(58, 1);
    c.setConta(header.trimmed(59, 12));
    c.ContaDigito = header.trimmed(71, 1);
}

void TVIRuBancoSafra::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    t.setCarteira(l.text(58, 1));
    if (l.number(74, 8) != 0)
        t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(l.text(38, fpTamanhoMaximoNossoNum));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    for (int pos = 214; pos < 224; pos += 2) {
        if (l.trimmed(pos, 2).isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
}

void TVIRuBancoSafra::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (l.number(138, 8) != 0)
        t.DataOcorrencia = l.date(138, 8);
    if (l.number(146, 8) != 0)
        t.DataCredito = l.date(146, 8);
}
