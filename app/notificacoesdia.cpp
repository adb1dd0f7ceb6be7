#include "app/notificacoesdia.h"

#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <exception>

QList<NotificacaoDia> lerNotificacoesDia(ConnectionParams params, int prazoSegundos)
{
    QList<NotificacaoDia> dia;
    if (params.database.trimmed().isEmpty())
        return dia;
    if (params.connectTimeout <= 0 || params.connectTimeout > prazoSegundos)
        params.connectTimeout = prazoSegundos;
    try {
        Attachment att = Attachment::attach(params);
        Transaction tx(att, TxOptions::readOnlyCommitted());
        Statement st(tx, QStringLiteral("select nfi.nfi_titulo, nfi.nfi_textonoticia from notificacoesravo nfi "
                                        "where nfi.nfi_data = current_date order by nfi.nfi_codigo desc"));
        st.execute();
        while (st.fetch())
            dia.append({st.asString(0), st.asString(1)});
        st.close();
        tx.commit();
    } catch (const std::exception&) {
        return {};  // unreachable or failing: the day starts without notifications
    }
    return dia;
}

Notificacao notificacaoDoDia(const QList<NotificacaoDia>& dia, const QString& nome)
{
    Notificacao n;
    n.nome = nome;
    n.titulo = QStringLiteral("Notificações ZENTRAVOLO");
    if (dia.isEmpty())
        return n;
    n.texto = dia.first().titulo;
    for (qsizetype i = 1; i < dia.size(); ++i)
        n.texto += QLatin1Char('\r') + dia[i].texto;
    return n;
}
