#ifndef SCHECKCOLUNA_H
#define SCHECKCOLUNA_H

#include <QCheckBox>

// Column check box: re-emits its state change with itself.
class sCheckColuna : public QCheckBox
{
    Q_OBJECT
public:
    sCheckColuna(const QString& texto, QWidget* parent = nullptr);
    ~sCheckColuna() override;

signals:
    void statusAlterado(sCheckColuna* item, int state);

private slots:
    void alterado(int state);
};

#endif // SCHECKCOLUNA_H
