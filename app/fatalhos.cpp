#include "app/fatalhos.h"

#include "data/modules/dma.h"

#include <QHash>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHash<QString, QStringList>& tabela()
{
    static QHash<QString, QStringList> t = {
        {QStringLiteral("MP"),
         {QStringLiteral("F3  - Agenda Tel"), QStringLiteral("F9  - Cadastro de Clientes"),
          QStringLiteral("F2  - Cadastro de Produtos"), QStringLiteral("F5  - Caixas"),
          QStringLiteral("F6  - Pedidos de Compras"), QStringLiteral("F8  - Consulta Produtos"),
          QStringLiteral("F10 - DAVs"), QStringLiteral("F11 - Fiscos de Saída"), QStringLiteral("F12 - Login"),
          QStringLiteral("F7  - Notas Fiscais"), QStringLiteral("Ctrl A - Pedido de Assistência"),
          QStringLiteral("Ctrl P - Ponto Diário"), QStringLiteral("Ctrl T - Transferências")}},
        {QStringLiteral("VD"),
         {QStringLiteral("Ins - Abre DAV"), QStringLiteral("Del - Excluir Item"),
          QStringLiteral("Ctrl B - Vender com Código de Balança"),
          QStringLiteral("Ctrl O - Alterar Operação(venda ou troca)"),
          QStringLiteral("Ctrl L - Localiza Produtos no DAV"),
          QStringLiteral("0 - Carregar o DAV pelo Número do Cartão"),
          QStringLiteral("55 - Solicitar Autorização F. Popular"), QStringLiteral("99 - Enviar DAV para Aprovação"),
          QStringLiteral("100 - Aprovação de DAV"), QStringLiteral("101 - Impressão de DAV"),
          QStringLiteral("102 - Impressão de Romaneio de Entrega"),
          QStringLiteral("103 - Impressão de Recibo Valor Pendente"),
          QStringLiteral("104 - Impressão de Extrato de C.C.C."),
          QStringLiteral("105 - Impressão de Etiquetas de Volumes"),
          QStringLiteral("106 - Impressão de Certificado de Seguro"),
          QStringLiteral("107 - Impressão de Contrato de Seguro"),
          QStringLiteral("108 - Impressão de Extrato de Clientes"), QStringLiteral("111 - Acréscimo no Total do DAV"),
          QStringLiteral("113 - Reservas de Produtos"), QStringLiteral("114 - Propostas / Orçarmentos"),
          QStringLiteral("115 - Simulador de Vendas"), QStringLiteral("116 - Fiscos de Saídas ( CF, NF1)"),
          QStringLiteral("117 - Alteração de Data da Venda"), QStringLiteral("118 - Adicionar CV/RV nos Títulos"),
          QStringLiteral("119 - Visualiza Preço/Item"),
          QStringLiteral("120 - Atualização de Preços de DAV Consignado por Número"),
          QStringLiteral("121 - DAV com itens em situação de projeto"), QStringLiteral("122 - Movimento de Caixa"),
          QStringLiteral("123 - Logs"), QStringLiteral("124 - Consulta Situação Cadastral CPF na Receita Federal"),
          QStringLiteral("125 - Consulta DAV por Código do Produto e/ou Observaçoes"),
          QStringLiteral("126 - Atualização de Preços de DAV Consignado por Cliente"),
          QStringLiteral("127 - Devolução de Produtos de Forma Rápida"),
          QStringLiteral("128 - Gerar Comissão de Corretor para o Contas a Pagar"),
          QStringLiteral("129 - Termo de Recebimento de Mercadorias"),
          QStringLiteral("131 - Adicionar um Código de Desconto ao DAV"),
          QStringLiteral("132 - Reverter Aprovação de DAV"), QStringLiteral("133 - Carregar POSPrinter"),
          QStringLiteral("134 - Desbloquear Estoque de Vendas"), QStringLiteral("135 - Cupom de Troca"),
          QStringLiteral("136 - Gerar NFe de Transferência"), QStringLiteral("137 - Imprime Contrato"),
          QStringLiteral("138 - Localiza Documento Fiscal no Fisco"), QStringLiteral("139 - Carga de Ordem de Produção"),
          QStringLiteral("140 - Imprimir Cupom Promocional"), QStringLiteral("141 - Duplicar DAV. "),
          QStringLiteral("F2 - Descontos"), QStringLiteral("F3 - Vender por Código de Barras Auxiliar"),
          QStringLiteral("F4 - Vender por Referência"), QStringLiteral("F5 - Troco"), QStringLiteral("F6 - Financeiro"),
          QStringLiteral("F7 - Códigos de Função"), QStringLiteral("F8 - Consulta Preços/Estoque"),
          QStringLiteral("F9 - Clientes"), QStringLiteral("F10 - Consulta de Clientes"),
          QStringLiteral("F11 - Consulta de DAV/Período"), QStringLiteral("F12 - Localiza DAV")}},
        {QStringLiteral("CX"),
         {QStringLiteral("Ctrl A - Liquidar Cartão"), QStringLiteral("Ctrl B - Recibo de venda"),
          QStringLiteral("Ctrl D - Impressão de Duplicata"), QStringLiteral("Ctrl G - Contrato com Reserva de Domínio"),
          QStringLiteral("Ctrl N - Notas Fiscais"), QStringLiteral("Ctrl P - Propostas"),
          QStringLiteral("Ctrl W - Adiciona RV no DAV por Período"), QStringLiteral("Ctrl Q - Adiciona CV por DAV"),
          QStringLiteral("Ctrl R - Bol. Bancário-CEF (form. Contínuo)"), QStringLiteral("Ctrl S - Fisco de Saída"),
          QStringLiteral("Ctrl U - Autenticação"), QStringLiteral("Shift F3 - Adiciona RV no DAV por Forma Pagamento"),
          QStringLiteral("Shift F9 - Impressão de Montagem"), QStringLiteral("F2 - Baixar"),
          QStringLiteral("F3 - Cancelar"), QStringLiteral("F5 - Troco"), QStringLiteral("F6 - Comprovante de Pagamento"),
          QStringLiteral("F7 - Impressão Pedido de Venda"), QStringLiteral("F8 - Impressão de Carnês"),
          QStringLiteral("F9 - Impressão de Romaneio"), QStringLiteral("F10 - Documento"),
          QStringLiteral("F11 - Código do Cliente"), QStringLiteral("F12 - Localiza No. Dav")}},
        {QStringLiteral("COP"),
         {QStringLiteral("Ins - Novo"), QStringLiteral("F2 - Baixar"), QStringLiteral("F3 - Cancelar"),
          QStringLiteral("F11 - Pesquisas"), QStringLiteral("F12 - Localiza Número")}},
        {QStringLiteral("USU"),
         {QStringLiteral("Ins - Novo "), QStringLiteral("F9 - Apelido "), QStringLiteral("F12 - Loc. Código")}},
        {QStringLiteral("RQI"),
         {QStringLiteral("ESC-Sair"), QStringLiteral("Insert-Novo"), QStringLiteral("F2-Baixar"),
          QStringLiteral("F3-Cancelar"), QStringLiteral("F7-Gerar Saída Almoxarifado"),
          QStringLiteral("F8-Pesquisar Insumos"), QStringLiteral("F11-Pesquisas"),
          QStringLiteral("F12-Pesquisar por Número")}},
        {QStringLiteral("OS"),
         {QStringLiteral("Ctrl E-Imprimir Etiq"), QStringLiteral("Ctrl L-Listagens"),
          QStringLiteral("Ctrl P-Imprimir Ordem de serviço"), QStringLiteral("Ctrl T-Alterar Ordem de serviço"),
          QStringLiteral("INS-Nova Ordem de serviço"), QStringLiteral("F5-Gerar O.S. apartir Fisco Saída"),
          QStringLiteral("F6-Calcular Financeiro"), QStringLiteral("F7-Extrato"), QStringLiteral("F8-Pesquisar produto"),
          QStringLiteral("F9-Clientes"), QStringLiteral("F10-Pesquisar clientes"), QStringLiteral("F11-Pesquisas"),
          QStringLiteral("F12-Localizar")}},
    };
    return t;
}

}  // namespace

QStringList linhasAtalhos(const QString& chave)
{
    return tabela().value(chave);
}

void registraAtalhos(const QString& chave, const QStringList& linhas)
{
    tabela().insert(chave, linhas);
}

TfAtalhos::TfAtalhos(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fAtalhos"));
    setWindowTitle(QStringLiteral("Dazuziv Ezirozired - Ajuda"));
    auto* layout = new QVBoxLayout(this);
    lbAjuda = new QListWidget(this);
    lbAjuda->setObjectName(QStringLiteral("lbAjuda"));
    QFont negrito = lbAjuda->font();
    negrito.setBold(true);
    lbAjuda->setFont(negrito);
    layout->addWidget(lbAjuda);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(fechar);
}

void TfAtalhos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lbAjuda->clear();
    const QStringList linhas = linhasAtalhos(dma().sTipo);
    for (int i = 0; i < linhas.size(); ++i) {
        auto* item = new QListWidgetItem(linhas.at(i), lbAjuda);
        item->setForeground(Qt::black);
        if (i % 2 == 1)
            item->setBackground(QColor(186, 220, 220));
    }
}

void TfAtalhos::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
