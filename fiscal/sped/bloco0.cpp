// Block 0: the taxpayer, its accountant and the registers the other blocks refer to.
#include "fiscal/sped/blocos.h"

#include "fiscal/sped/spedcodigos.h"
#include "fiscal/sped/spedtipos.h"
#include "fiscal/sped/txtvalidadores.h"

namespace {

QString shortDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

void declare(BlockLayout& b)
{
    b.record(QStringLiteral("0000"),
             QStringLiteral("COD_VER:code(CodVer) COD_FIN:N(1) DT_INI:DT DT_FIN:DT NOME:T CNPJ:T CPF:T UF:T "
                            "IE:T COD_MUN:N(7) IM:T SUFRAMA:T IND_PERFIL:code(Perfil) IND_ATIV:N(1)"))
        .record(QStringLiteral("0001"), QStringLiteral("IND_MOV:N{2}"),
                {QStringLiteral("0002"), QStringLiteral("0005"), QStringLiteral("0015"), QStringLiteral("0100"),
                 QStringLiteral("0150"), QStringLiteral("0190"), QStringLiteral("0200"), QStringLiteral("0300"),
                 QStringLiteral("0400"), QStringLiteral("0450"), QStringLiteral("0460"), QStringLiteral("0500"),
                 QStringLiteral("0600")})
        .record(QStringLiteral("0002"), QStringLiteral("CLAS_ESTAB_IND:T"))
        .record(QStringLiteral("0005"),
                QStringLiteral("FANTASIA:T CEP:T(8) ENDERECO:T NUM:T COMPL:T BAIRRO:T FONE:T FAX:T EMAIL:T"))
        .record(QStringLiteral("0015"), QStringLiteral("UF_ST:T IE_ST:T"))
        .record(QStringLiteral("0100"),
                QStringLiteral("NOME:T CPF:T CRC:T CNPJ:T CEP:T(8) ENDERECO:T NUM:T COMPL:T BAIRRO:T FONE:T "
                               "FAX:T EMAIL:T COD_MUN:N(7)"))
        .record(QStringLiteral("0150"),
                QStringLiteral("COD_PART:T NOME:T COD_PAIS:T CNPJ:T CPF:T IE:T COD_MUN:code(CodMunParticipante) "
                               "SUFRAMA:T ENDERECO:T NUM:T COMPL:T BAIRRO:T"),
                {QStringLiteral("0175")})
        .record(QStringLiteral("0175"), QStringLiteral("DT_ALT:DT NR_CAMPO:T(2) CONT_ANT:T"))
        .record(QStringLiteral("0190"), QStringLiteral("UNID:T DESCR:T"))
        .record(QStringLiteral("0200"),
                QStringLiteral("COD_ITEM:T DESCR_ITEM:T COD_BARRA:T COD_ANT_ITEM:T UNID_INV:T "
                               "TIPO_ITEM:code(TipoItem) COD_NCM:T EX_IPI:T COD_GEN:T COD_LST:T ALIQ_ICMS:VL(2) "
                               "CEST:T[2017-01-01]"),
                {QStringLiteral("0205"), QStringLiteral("0206"), QStringLiteral("0210"), QStringLiteral("0220"),
                 QStringLiteral("0221")})
        .record(QStringLiteral("0205"), QStringLiteral("DESCR_ANT_ITEM:T DT_INI:DT DT_FIN:DT COD_ANT_ITEM:T"))
        .record(QStringLiteral("0206"), QStringLiteral("COD_COMB:T"))
        .record(QStringLiteral("0210"), QStringLiteral("COD_ITEM_COMP:T QTD_COMP:D(6) PERDA:D(4)"))
        .record(QStringLiteral("0220"), QStringLiteral("UNID_CONV:T FAT_CONV:D(6) COD_BARRA:T[v115]"))
        .record(QStringLiteral("0221"), QStringLiteral("COD_ITEM_ATOMICO:T QTDE_CONTIDA:D(6)"))
        .record(QStringLiteral("0300"),
                QStringLiteral("COD_IND_BEM:T IDENT_MERC:N(1) DESCR_ITEM:T COD_PRNC:T COD_CTA:T NR_PARC:D(0)"),
                {QStringLiteral("0305")})
        .record(QStringLiteral("0305"), QStringLiteral("COD_CCUS:T FUNC:T VIDA_UTIL:D(0)"))
        .record(QStringLiteral("0400"), QStringLiteral("COD_NAT:T DESCR_NAT:T"))
        .record(QStringLiteral("0450"), QStringLiteral("COD_INF:T TXT:T"))
        .record(QStringLiteral("0460"), QStringLiteral("COD_OBS:T TXT:T"))
        .record(QStringLiteral("0500"),
                QStringLiteral("DT_ALT:DT COD_NAT_CC:T(2) IND_CTA:T(1) NIVEL:T COD_CTA:T NOME_CTA:T"))
        .record(QStringLiteral("0600"), QStringLiteral("DT_ALT:DT COD_CCUS:T CCUS:T"))
        .record(QStringLiteral("0990"), QStringLiteral("QTD_LIN_0:N"))
        .header(QStringLiteral("0000"))
        .present(QStringLiteral("0002"))
        .present(QStringLiteral("0005"))
        .present(QStringLiteral("0100"))
        .present(QStringLiteral("0305"))
        .withoutData(QStringLiteral("0002"))
        .gate(QStringLiteral("0221"), QStringLiteral("[v116]"))
        .gate(QStringLiteral("0300"), QStringLiteral("[2010-07-01]"))
        .gate(QStringLiteral("0305"), QStringLiteral("[2010-07-01]"))
        .gate(QStringLiteral("0500"), QStringLiteral("[2010-07-01]"));

    b.when(QStringLiteral("0002"), [](const Record&, const SpedContext& c) {
        return c.dtIni >= QDate(2020, 1, 1) && c.indAtiv == atIndustrial;
    });
    b.when(QStringLiteral("0305"), [](const Record& r, const SpedContext&) {
        return !r.text(u"COD_CCUS").isEmpty() && !r.text(u"FUNC").isEmpty();
    });

    b.prepare(QStringLiteral("0000"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString uf = r.text(u"UF");
        c.check(TXTValidaCNPJ(r.text(u"CNPJ")), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
                {r.text(u"CNPJ")});
        c.check(TXTValidaCPF(r.text(u"CPF")), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"),
                {r.text(u"CPF")});
        c.check(TXTValidaUF(uf), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"), {uf});
        c.check(TXTValidaIE(r.text(u"IE"), uf),
                QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"), {r.text(u"IE")});
        c.check(TXTValidaCodMunicipio(int(r.integer(u"COD_MUN"))),
                QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
                {r.text(u"COD_MUN")});
    });
    b.prepare(QStringLiteral("0002"), {}, [](Record& r, const SpedContext& c, quint32&) {
        c.check(!r.text(u"CLAS_ESTAB_IND").isEmpty(),
                QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
                               "classificação do estabelecimento conforme tabela 4.5.5!"));
    });
    b.prepare(QStringLiteral("0005"), {}, [](Record& r, const SpedContext& c, quint32&) {
        c.check(TXTValidaCEP(r.text(u"CEP"), c.uf),
                QStringLiteral("(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a "
                               "unidade de federação \"%s\"!"),
                {r.text(u"FANTASIA"), r.text(u"CEP"), c.uf});
    });
    b.prepare(QStringLiteral("0015"), {}, [](Record& r, const SpedContext& c, quint32&) {
        c.check(TXTValidaUF(r.text(u"UF_ST")),
                QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"), {r.text(u"UF_ST")});
        c.check(TXTValidaIE(r.text(u"IE_ST"), r.text(u"UF_ST")),
                QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!"),
                {r.text(u"IE_ST")});
    });
    b.prepare(QStringLiteral("0100"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString nome = r.text(u"NOME");
        c.check(TXTValidaCPF(r.text(u"CPF")), QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"),
                {nome, r.text(u"CPF")});
        c.check(TXTValidaCNPJ(r.text(u"CNPJ")),
                QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"), {nome, r.text(u"CNPJ")});
        c.check(TXTValidaCodMunicipio(int(r.integer(u"COD_MUN"))),
                QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
                {nome, r.text(u"COD_MUN")});
        c.check(!nome.isEmpty(), QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
    });
    b.prepare(QStringLiteral("0150"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString part = r.text(u"COD_PART");
        const QString nome = r.text(u"NOME");
        const QString cnpj = r.text(u"CNPJ");
        const QString cpf = r.text(u"CPF");
        if (!cnpj.isEmpty())
            c.check(TXTValidaCNPJ(cnpj), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                    {part, nome, cnpj});
        if (!cpf.isEmpty())
            c.check(TXTValidaCPF(cpf), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                    {part, nome, cpf});
        c.check(!nome.isEmpty(), QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
                {cnpj + cpf});
        c.check(!r.text(u"ENDERECO").isEmpty(),
                QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!"),
                {part, nome, cnpj + cpf});
    });
    b.prepare(QStringLiteral("0175"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QDate alt = r.date(u"DT_ALT");
        c.check(alt.isValid() && alt >= c.dtIni && alt <= c.dtFin,
                QStringLiteral("(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve "
                               "estar no intervalo de: %s a %s!"),
                {shortDate(c.dtIni), shortDate(c.dtFin)});
    });
    b.prepare(QStringLiteral("0200"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString genero = r.text(u"COD_GEN");
        if (genero.isEmpty())
            return;
        const QString filled = TXTZerosEsquerda(genero, 2);
        r.set(u"COD_GEN", filled);
        c.check(TXTValidaCodGenero(filled),
                QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s"),
                {filled, r.text(u"COD_BARRA"), r.text(u"DESCR_ITEM")});
    });
    b.prepare(QStringLiteral("0500"), {}, [](Record& r, const SpedContext& c, quint32&) {
        const QString natureza = r.text(u"COD_NAT_CC");
        c.check(!natureza.isEmpty() && QStringLiteral("01,02,03,04,05,09,10,99").contains(natureza),
                QStringLiteral("(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
                {natureza});
        const QString indicador = r.text(u"IND_CTA");
        c.check(indicador == u"S" || indicador == u"A",
                QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"), {indicador});
    });
    b.resolve();
}

}  // namespace

const BlockLayout& layoutBloco0()
{
    static BlockLayout layout(u'0', codigoSped);
    static const bool declared = (declare(layout), true);
    Q_UNUSED(declared);
    return layout;
}
