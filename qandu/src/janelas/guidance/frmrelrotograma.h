#ifndef FRMRELROTOGRAMA_H
#define FRMRELROTOGRAMA_H

#include <QList>
#include <QWidget>
#include <cstdint>

#include "core/dadoscliente.h"
#include "core/rotograma.h"

class QComboBox;
class QListWidget;
class cliConf;

// Report panel of the route-guidance embark report: a customer, its vehicles and the
// guidance layouts that the service lists for it.
class frmRelEmbarqueRotograma : public QWidget
{
    Q_OBJECT

public:
    frmRelEmbarqueRotograma(QWidget* parent, cliConf* conf);

    void carregarClientes();
    QString getUsuario() const;
    QString getVeiculosSelecionados() const;
    QString getLayoutsSelecionados() const;

signals:
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente);

public slots:
    void getLayoutRotogramaOk(MapIntStr& layouts);

private slots:
    void on_comboBox_usuario_currentIndexChanged(const QString& texto);

private:
    cliConf* conf;
    QList<dadosCliente> clientes;
    QComboBox* comboBox_usuario;
    QListWidget* listWidget_layouts;
    QListWidget* listWidget_veiculos;
};

// Report panel of the route-guidance change history: a customer and a kind of change.
class frmRelAlteracoes : public QWidget
{
    Q_OBJECT

public:
    frmRelAlteracoes(QWidget* parent, cliConf* conf);

    void carregarCombos();
    QString getEmpresa() const;
    QString getRegistro() const;

private:
    cliConf* conf;
    QComboBox* comboBox_registro;
    QComboBox* comboBox_empresa;
};

#endif
