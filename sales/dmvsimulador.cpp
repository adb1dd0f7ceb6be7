// A pre-sale simulation's header rules: the customer with its route and birthday, the names of
// store, user, seller and situation, the delivery route with its freight, and the freight and
// overall discount pairs.
#include "sales/dmv.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/modules/dma.h"

using namespace Qt::StringLiterals;

QString Tdmv::TextoSimNao(const QVariant& x)
{
    const QString s = x.toString();
    return s == QLatin1String("S") ? u"SIM"_s : s == QLatin1String("N") ? u"NÃO"_s : QString();
}

void Tdmv::ligaCabecalhoSimulador(Dataset& simu)
{
    Dataset* s = &simu;
    ChaveProvisoriaEmBranco(simu, u"SIM_NUMERO"_s);
    simu.fieldByName(u"SIM_GEROU"_s).setOnGetText([](const Field&, const QVariant& x) { return TextoSimNao(x); });
    auto moeda = [s](const char* nome) { return valorMoeda(s->fieldByName(QLatin1String(nome)).value()); };
    auto poe = [s](const char* nome, Currency x) { s->fieldByName(QLatin1String(nome)).setValue(QVariant::fromValue(x)); };

    simu.fieldByName(u"CLI_CODIGO"_s).setOnValidate([this, s](Field&, const QVariant& x) {
        if (x.isNull())
            return;
        const auto cliente = umaLinha(u"SELECT * FROM CLIENTES WHERE CLI_CODIGO = :CLI_CODIGO"_s, {{u"CLI_CODIGO"_s, x}});
        if (!cliente)
            throw ValidationError(u"CLIENTE não cadastrado"_s);
        for (const char* c : {"CLI_NOME", "CLI_SPC", "CLI_LN", "CLI_BLOQUEIO", "CLI_LIMITE", "CLI_FANTASIA", "CLI_ENDERECO",
                              "CLI_NUMERO", "CLI_BAIRRO", "CLI_CEP", "MUN_CODIGO", "CLI_UF", "CLI_FONE", "CLI_CELULAR",
                              "CLI_CELULAR2", "CLI_CPF_CNPJ", "CLI_PONTOREF", "CLI_IDENTIDADE", "CLI_COMPL_ENDERECO",
                              "CLI_RENDA", "CLI_OUTRASRENDAS", "CLI_PRECO", "CLI_CARTAO", "CLI_TIPOCAD"})
            s->fieldByName(QLatin1String(c)).setValue(cliente->value(QLatin1String(c)));
        // Parameter 156 "3": the customer's route, when the simulation has none.
        const QString p156 = lista(u"cdsCplo"_s)
                                 .lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {s->fieldByName(u"LOJ_CODIGO"_s).asInteger(), 156},
                                         u"CPL_PERFIL"_s)
                                 .toString()
                                 .trimmed();
        const int rota = cliente->value(u"ROT_CODIGO"_s).toInt();
        if (p156 == QLatin1String("3") && s->fieldByName(u"ROT_CODIGO"_s).asInteger() <= 0 && rota > 0)
            s->fieldByName(u"ROT_CODIGO"_s).setValue(rota);
        const QDate nascimento = cliente->value(u"CLI_DATANASC"_s).toDate();
        if (nascimento.isValid() && nascimento.day() == hoje().day() && nascimento.month() == hoje().month())
            MostraMensagem(u"CLIENTE Aniversariando hoje dia "_s, MsgKind::Informacao);
    });
    // A code not found is taken silently and leaves the name shown.
    const struct {
        const char* campo;
        const char* lista;
        const char* nome;
    } nomes[] = {{"LOJ_CODIGO", "cdsLoja", "LOJ_NOMEABR"},
                 {"USU_CODIGO", "cdsUsua", "USU_APELIDO"},
                 {"FUN_CODIGO", "cdsFunc", "FUN_APELIDO"},
                 {"SIT_CODIGO", "cdsSitu", "SIT_DESCRICAO"}};
    for (const auto& n : nomes) {
        const QString campo = QLatin1String(n.campo), nomeLista = QLatin1String(n.lista), nome = QLatin1String(n.nome);
        simu.fieldByName(campo).setOnValidate([this, s, campo, nomeLista, nome](Field&, const QVariant& x) {
            if (x.isNull())
                return;
            Dataset& l = lista(nomeLista);
            if (!l.findField(nome) || l.lookup(campo, {x.toInt()}, campo).isNull())
                return;
            s->fieldByName(nome).setValue(l.lookup(campo, {x.toInt()}, nome));
        });
    }
    simu.fieldByName(u"ROT_CODIGO"_s).setOnValidate([this, s, poe, moeda](Field&, const QVariant& x) {
        if (x.isNull() || x.toInt() == 0) {
            for (const char* c : {"SIM_TOTALENTREGA", "SIM_TOTALDESCENTREGA", "SIM_PERCDESCENTREGA", "SIM_TOTALLIQUIDOENTREGA"})
                poe(c, Currency());
        } else {
            Dataset& rotas = lista(u"cdsRota"_s);
            if (rotas.lookup(u"ROT_CODIGO"_s, {x.toInt()}, u"ROT_CODIGO"_s).isNull())
                throw ValidationError(u"ROTA não cadastrada"_s);
            if (rotas.findField(u"ROT_NOME"_s))
                s->fieldByName(u"ROT_NOME"_s).setValue(rotas.lookup(u"ROT_CODIGO"_s, {x.toInt()}, u"ROT_NOME"_s));
            const Currency frete = rotas.findField(u"ROT_VLRENTREGA"_s)
                                       ? valorMoeda(rotas.lookup(u"ROT_CODIGO"_s, {x.toInt()}, u"ROT_VLRENTREGA"_s))
                                       : Currency();
            poe("SIM_TOTALENTREGA", frete);
            poe("SIM_TOTALDESCENTREGA", Currency());
            poe("SIM_PERCDESCENTREGA", Currency());
            poe("SIM_TOTALLIQUIDOENTREGA", frete);
        }
        // The first line takes the whole again; every line loses its plan and form, 2 to 5 their amounts.
        poe("SIM_TOTALPPA1", moeda("SIM_TOTALBRUTO") - moeda("SIM_TOTALDESC") + moeda("SIM_TOTALMONTAGEM")
                                 + moeda("SIM_TOTALLIQUIDOENTREGA"));
        for (int n = 1; n <= 5; ++n) {
            s->fieldByName(u"FP%1_CODIGO"_s.arg(n)).setValue(QVariant());
            s->fieldByName(u"PP%1_CODIGO"_s.arg(n)).setValue(QVariant());
            if (n > 1) {
                s->fieldByName(u"SIM_TOTALPP%1"_s.arg(n)).setValue(QVariant::fromValue(Currency()));
                s->fieldByName(u"SIM_TOTALPPA%1"_s.arg(n)).setValue(QVariant::fromValue(Currency()));
            }
        }
    });
    // A discount pair: the amount drives while no percentage is typed (Tdma::lDesconto), the
    // percentage while one is; a base of 0 gives 0.
    auto par = [this, s, moeda, poe](const char* desconto, const char* perc, const char* liquido, const char* total,
                                     std::function<Currency()> base) {
        s->fieldByName(QLatin1String(desconto)).setOnValidate([=, this](Field&, const QVariant& x) {
            const Currency d = valorMoeda(x);
            if (m_dma->lDesconto || d < Currency())
                return;
            const Currency b = base();
            if (d > Currency() && b > Currency()) {
                poe(liquido, moeda(total) - d);
                poe(perc, d / b * Currency(100));
            } else {
                poe(liquido, moeda(total));
                poe(perc, Currency());
            }
        });
        s->fieldByName(QLatin1String(perc)).setOnValidate([=, this](Field&, const QVariant& x) {
            const Currency p = valorMoeda(x);
            if (!m_dma->lDesconto || p < Currency())
                return;
            const Currency b = base();
            const Currency d = p > Currency() && b > Currency() ? b * p / Currency(100) : Currency();
            poe(liquido, moeda(total) - d);
            poe(desconto, d);
        });
    };
    par("SIM_TOTALDESCENTREGA", "SIM_PERCDESCENTREGA", "SIM_TOTALLIQUIDOENTREGA", "SIM_TOTALENTREGA",
        [moeda] { return moeda("SIM_TOTALENTREGA"); });
    // The percentage is over the gross less its commercial and promotional parts; the amount
    // comes off the whole gross.
    par("SIM_TOTALDESC", "SIM_PERCDESC", "SIM_TOTALLIQUIDO", "SIM_TOTALBRUTO",
        [moeda] { return moeda("SIM_TOTALBRUTO") - moeda("SIM_TOTALCOMERCIO") - moeda("SIM_TOTALPROMOCAO"); });
}
