#include "sales/passosverificacao.h"

#include "core/dialogs.h"

DesfechoPassos executaPassos(std::span<const PassoVerificacao> passos, const PortasPassos& portas)
{
    for (int i = 0; i < int(passos.size()); ++i) {
        const PassoVerificacao& p = passos[i];
        if (!p.aplica())
            continue;
        if (p.mensagem) {
            const QString texto = p.mensagem();
            if (!texto.isEmpty())
                MostraMensagem(texto);
        }
        if (p.soInforma)
            continue;
        if (p.direito > 0) {
            if (portas.autoriza && portas.autoriza(p.direito)) {
                if (p.log && !(portas.gravaLog && portas.gravaLog(p.log())))
                    return {DesfechoPassos::Recusado, i, p.foco};
                continue;
            }
            return {DesfechoPassos::Recusado, i, p.foco};
        }
        if (p.aoRecusar)
            p.aoRecusar();
        return {DesfechoPassos::Para, i, p.foco};
    }
    return {};
}
