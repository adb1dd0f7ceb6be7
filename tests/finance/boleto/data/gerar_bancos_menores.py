# Builds the reference files of Daycoval, Pine, Alfa, Rendimento, Cora, MoneyPlus, C6 and Original
# from the record positions, independently of the C++ writers, and prints the hand-checked slips
# (barcode and digitable line) the tests hold.
import os, datetime, sys
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w, (v,w); return s
def a(v,w): return v.ljust(w)[:w]
def write(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))

def mod10(s):
    tot=0; w=2
    for ch in reversed(s):
        p=int(ch)*w; tot+=p//10+p%10; w=1 if w==2 else 2
    return (10-tot%10)%10
def mod11(s, first=2, last=7):
    tot=0; w=first
    for ch in reversed(s):
        tot+=int(ch)*w; w=first if w==last else w+1
    return tot%11
def dv11p(s):   # remainder 1 gives "P", 0 gives "0"
    r=mod11(s); return 'P' if r==1 else '0' if r==0 else str(11-r)
def fator(venc):
    d=(venc-datetime.date(2000,7,3)).days
    return z(d%9000+1000,4)
def barras(banco, venc, cents, livre):
    assert len(livre)==25, livre
    b=z(banco,3)+'9'+fator(venc)+z(cents,10)+livre
    r=mod11(b,2,9); d=11-r
    d=1 if d in (0,10,11) else d
    return b[:4]+str(d)+b[4:]
def linha(cb):
    c1=cb[0:4]+cb[19:24]; c2=cb[24:34]; c3=cb[34:44]
    f=lambda c: c+str(mod10(c))
    c1,c2,c3=f(c1),f(c2),f(c3)
    return c1[:5]+'.'+c1[5:]+' '+c2[:5]+'.'+c2[5:]+' '+c3[:5]+'.'+c3[5:]+' '+cb[4]+' '+cb[5:19]
def slip(nome, banco, venc, cents, livre):
    cb=barras(banco, venc, cents, livre)
    print('%-12s %s  %s' % (nome, cb, linha(cb)))

D=datetime.date
def cora():
    for venc,cents,root,nn,cart in [(D(2025,3,10),12345,'11222333','0000000123','01'),
                                    (D(2026,1,15),999999,'52998224','0000004567','02')]:
        slip('cora', 403, venc, cents, '00000'+root+nn+cart)

def daycoval():
    sem_ag=lambda cart: cart in ('116','117','119','134','135','136','104','147','105','212','166','113','126','131','145','150','168')
    def dv(ag,cart,nn): return str(mod10((cart if sem_ag(cart) else ag+cart)+z(nn,10)))
    print('daycoval dv 116:', dv('1234','116',123), ' 121:', dv('1234','121',123))
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'121',123),(D(2026,1,15),999999,'116',4567)]:
        slip('daycoval', 707, venc, cents, '1234'+cart+'7654321'+z(nn,10)+dv('1234',cart,nn))
    # Remittance: version 0; title 1 plain, title 2 with five messages and four NF-e.
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'707'),
                 (80,a('BANCO DAYCOVAL',15)),(95,'######'),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,nn,seu,venc,valor,ddesc,desc,cpf,nome,aval=''):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a('5678',20)),(38,a(seu,25)),(63,z(nn,10)[2:]),
            (108,'6'),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'707'),(143,'00000'),(148,'01'),
            (150,'N'),(151,'020125'),(157,'0000'),(161,z(0,13)),(174,ddesc),(180,z(desc,13)),(193,z(0,26)),(219,'01'),
            (221,z(cpf,14)),(235,a(nome,30)),(275,end),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),
            (350,'PR'),(352,a(aval,30)),(392,'000'),(395,z(seq,6))])
    d1=det(2,123,'TIT-123','100325',12345,'000000',0,'52998224725','JOSé DA CONCEIçãO')
    d2=det(3,4567,'TIT-4567','150126',999999,'050126',1000,'52998224725','JOSé DA CONCEIçãO','MARIA SOUZA')
    m2=rec(400,[(1,'20'),(3,a('LINHA 1',69)),(72,a('LINHA 2',69)),(141,a('LINHA 3',69)),(210,a('LINHA 4',69)),(395,z(4,6))])
    chave=lambda n: '4125031122233300018155001000001'+z(n,13)
    slot=lambda n: a('NF%d'%n,15)+z(1000*n,13)+'02012025'+chave(n)
    n1=rec(400,[(1,'4'),(2,slot(1)),(82,slot(2)),(162,slot(3)),(395,z(5,6))])
    n2=rec(400,[(1,'4'),(2,slot(4)),(82,' '*15+'0'*65),(162,' '*15+'0'*65),(395,z(6,6))])
    trl=rec(400,[(1,'9'),(395,z(7,6))])
    write('daycoval_remessa_400.rem',[hdr,d1,d2,m2,n1,n2,trl])
    # Return: built from the record positions of the bank's return.
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'707'),
                (80,a('BANCO DAYCOVAL',15)),(95,'110325'),(109,z(7,5)),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivos='',carac='6',juros=0):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a('5678',20)),(38,a(seu,25)),(63,z(nn,10)),
            (83,'121'),(95,z(nn,13)),(108,carac),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),
            (153,z(valor,13)),(166,'707'),(169,'0001'),(176,z(250,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
            (254,z(recebido,13)),(267,z(juros,13)),(378,a(motivos,8)),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12500,'TIT-123',juros=155,carac='1')
    r2=rdet(3,4567,'02','000000',999999,0,'TIT-4567')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivos='AA  0025')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('daycoval_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('daycoval_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('daycoval_retorno_400_sem_trailer.ret',[rh,r1,r2,r3])
    write('daycoval_retorno_400_outro_banco.ret',[rh[:76]+'237'+rh[79:],r1,rt])
    write('daycoval_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'00000009999X9'+r2[165:],r3,rt])

def c6():
    for venc,cents,cod,nn,cart,emite in [(D(2025,3,10),12345,'5678',123,'20','4'),(D(2026,1,15),999999,'123456789012',4567,'10','3')]:
        slip('c6', 336, venc, cents, z(cod,12)+z(nn,10)+cart+emite)
    print('c6 dv 20/123:', dv11p('20'+z(123,10)), ' 10/4567:', dv11p('10'+z(4567,10)))
    hdr=rec(400,[(1,'01REMESSA01'),(12,'COBRANCA'),(27,z(5678,12)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'336'),(95,'######'),
                 (109,z('000000123456',12)),(387,z(7,8)),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,cart,nn,seu,venc,valor,juros,cabeca,extra):
        f=[(1,'102'),(4,'11222333000181'),(18,'000000123456'),(38,a(seu,25)),(63,'0'),(64,z(nn,10)),(74,dv11p(cart+z(nn,10))),
           (83,'336' if cart=='20' else '000'),(107,cart),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),
           (148,'01'),(150,'N'),(151,'020125'),(157,'0000'),(161,z(juros,13)),(174,'000000'),(180,z(0,13)),(193,'000000'),
           (206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSé DA CONCEIçãO',40)),(275,end),(315,a('CENTRO',12)),
           (327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,a(cabeca,30)),(382,'0'),(383,'00'),(386,'000000'),
           (392,'00'),(395,z(seq,6)),(401,'02'),(403,'11222333000181'),(417,a('LOJA EXEMPLO LTDA',40)),
           (457,a('AV BRASIL 50 LOJA 1',40)),(497,a('CURITIBA',15)),(512,'PR'),(514,'80020000'),(522,a('',120)),(680,'1')]
        return rec(710,f+extra)
    d1=det(2,'20',123,'TIT-123','100325',12345,10,'',[])
    msg='MENSAGEM DE CEM CARACTERES PARA O PAGADOR: NAO RECEBER APOS O VENCIMENTO. COBRAR JUROS E MULTA AO DIA.'
    d2=det(3,'10',4567,'TIT-4567','150126',999999,300,msg[:30],[(642,'050126'),(648,z(500,13)),(681,' '),(682,z(5000,13))])
    m2=rec(400,[(1,'2'),(2,a(msg[30:],80)),(366,a('NF1001-1',10)),(376,'150126'),(382,z(999999,13)),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('c6_remessa_400.rem',[hdr,d1,d2,m2,trl])
    # The code (39-50) and the name (47-76) share 47-50: the code is written last.
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(22,z(7,5)),(47,a('LOJA EXEMPLO LTDA',30)),(39,z(5678,12)),(77,'336'),(125,'110325'),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivos='0000000000000000',especie='01',juros=0,credito='000000'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,z(12345,11)),(29,'6'),(38,a(seu,25)),(63,z(nn,10)),
            (107,'21'),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),
            (174,especie),(176,z(250,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),
            (296,credito),(378,motivos),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12500,'TIT-123',juros=155,credito='120325')
    r2=rdet(3,4567,'02','000000',999999,0,'TIT-4567',especie='12')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivos='9024000091059000')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('c6_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('c6_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('c6_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:107]+'X'+r2[108:],r3,rt])
    write('c6_retorno_400_outro_banco.ret',[rh[:76]+'237'+rh[79:],r1,rt])

def original():
    dv=lambda ag,cart,nn: str(mod10(ag+cart+z(nn,10)))
    print('original dv 0001/109/1:', dv('0001','109',1))
    for venc,cents,ag,cart,nn in [(D(2025,3,10),12345,'1234','109',123),(D(2026,1,15),999999,'0001','112',4567)]:
        slip('original', 212, venc, cents, ag+cart+'7654321'+z(nn,10)+dv(ag,cart,nn))
    emp='090'+'1234'+'5'+'7654321'
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a(emp,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'212'),
                 (80,a('BANCO ORIGINAL',15)),(95,'######'),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,cart,nn,seu,venc,valor,cmulta,multa,ind,i157,dias):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a(emp,20)),(38,a(seu,25)),(63,z(nn,10)),(73,dv('1234',cart,nn)),
            (90,cmulta),(91,z(multa,13)),(104,ind),(108,'D'),(109,'01'),(111,a(seu,10)),(121,venc),(127,z(valor,13)),
            (140,'212'),(143,'00000'),(148,'01'),(150,'N'),(151,'020125'),(157,i157),(159,'00'),(161,z(0,13)),(174,'000000'),
            (180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSE DA CONCEICAO',30)),
            (275,end),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(392,z(dias,2)),(394,'0'),(395,z(seq,6))])
    d1=det(2,'109',123,'TIT-123','100325',12345,'0',0,'00','10',0)
    d2=det(3,'109',4567,'TIT-4567','150126',999999,'2',200,'01','00',5)
    i2=rec(400,[(1,'20'),(3,a('INFORMACAO UM',69)),(72,a('SEGUNDA LINHA',69)),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('original_remessa_400.rem',[hdr,d1,d2,i2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,a(emp,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'212'),(95,'110325'),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivos='000000',credito='000000'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a(emp,20)),(38,a('NF1001-1',25)),(63,z(nn,10)),
            (83,'109'),(108,'1'),(109,code),(111,'110325'),(117,a(seu,10)),(147,venc),(153,z(valor,13)),(174,'12'),
            (176,z(250,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(0,13)),(378,motivos),(386,credito),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123',credito='120325')
    r2=rdet(3,4567,'02','000000',999999,0,'TIT-4567')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivos='00AB07')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('original_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('original_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('original_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:107]+'X'+r2[108:],r3,rt])
    other=r1[:3]+'11444777000161'+r1[17:]
    write('original_retorno_400_outro_cedente.ret',[rh,other,rt])

def rendimento():
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'09',123),(D(2026,1,15),999999,'21',4567)]:
        slip('rendimento', 633, venc, cents, '1234'+cart+z(nn,11)+'0012345'+'0')
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,14)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'633'),
                 (80,a('RENDIMENTO',15)),(95,'######'),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,nn,venc,valor,cmulta,multa,aval,dias):
        return rec(400,[(1,'1'),(2,'01'),(4,'11222333000181'),(18,z(5678,14)),(63,z(nn,11)),(90,cmulta),(91,z(multa,13)),
            (104,'01'),(108,'1'),(109,'01'),(111,a('NF1001-1',9)),(121,venc),(127,z(valor,13)),(140,'633'),(143,'00000'),
            (148,'01'),(150,'N'),(151,'020125'),(157,'0000'),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),
            (206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSé DA CONCEIçãO',40)),(275,end),(315,a('CENTRO',12)),
            (327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,a(aval,30)),(392,z(dias,2)),(394,z(seq,7))])
    d1=det(2,123,'100325',12345,'0',0,'',0)
    d2=det(3,4567,'150126',25000,'2',20000,'MARIA SOUZA',10)
    m2=rec(400,[(1,'20'),(3,a('LINHA 2',80)),(83,a('LINHA 3',80)),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('rendimento_remessa_400.rem',[hdr,d1,d2,m2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(5678,14)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'633'),(95,'110325'),(109,z(7,5)),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivo='00000000'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(38,a(seu,25)),(63,z(nn,9)),(108,'9'),(109,code),(111,'110325'),
            (117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),(176,z(250,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
            (254,z(recebido,13)),(267,z(0,13)),(280,z(0,13)),(296,'120325'),(378,motivo),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123')
    r2=rdet(3,4567,'15','000000',999999,0,'TIT-4567',motivo='00000006')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivo='00000012')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('rendimento_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('rendimento_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('rendimento_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'00000009999X9'+r2[165:],r3,rt])

def moneyplus():
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'09',123),(D(2026,1,15),999999,'19',4567)]:
        slip('moneyplus', 274, venc, cents, '1234'+cart+z(nn,11)+'0012345'+'0')
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'274'),
                 (80,a('MONEYPLUS',15)),(95,'######'),(108,' MX'),(111,z(7,7)),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,cart,nn,seu,venc,valor,cmulta,multa,aval,nfe=None):
        f=[(1,'1'),(2,z(0,19)),(21,'0'),(22,z(int(cart),3)),(25,'01234'),(30,'0012345'),(37,'6'),(38,a(seu,15)),
           (63,'000'),(66,cmulta),(67,z(multa,4)),(71,z(nn,11)),(82,dv11p(cart+z(nn,11))),(83,z(0,10)),(93,'2'),(94,'N'),
           (106,'2'),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'00000000'),(148,'02'),(150,'N'),
           (151,'020125'),(157,'0000'),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),
           (221,z(52998224725,14)),(235,a('JOSé DA CONCEIçãO',40)),(275,end),(327,'80010000'),(335,a(aval,60)),(395,z(seq,6))]
        n=400
        if nfe: f.append((401,nfe)); n=444
        return rec(n,f)
    d1=det(2,'09',123,'TIT-123','100325',12345,'0',0,'1'+z(0,14))
    chave='41250311222333000181550010000010011000010010'
    d2=det(3,'19',4567,'TIT-4567','150126',20000,'2',500,'1'+z(52998224725,14)+a('MARIA SOUZA',40),nfe=chave)
    m2=rec(400,[(1,'2'),(2,a('SEGUNDA LINHA',80)),(322,z(0,6)),(328,z(0,13)),(341,z(0,6)),(347,z(0,13)),(367,'019'),
                (370,'01234'),(375,'0012345'),(382,'6'),(383,z(4567,11)),(394,dv11p('19'+z(4567,11))),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('moneyplus_remessa_400.rem',[hdr,d1,d2,m2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'274'),(80,a('MONEYPLUS',15)),
                (95,'110325'),(109,z(7,5)),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivos='          '):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(21,'0'),(22,'009'),(25,'01234'),(30,'0012345'),(37,'6'),
            (38,a(seu,25)),(71,z(nn,11)),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),
            (166,'274'),(169,'1234'),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
            (254,z(recebido,13)),(267,z(0,13)),(280,z(0,13)),(296,'120325'),(319,motivos),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123')
    r2=rdet(3,4567,'25','000000',20000,0,'TIT-4567')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivos='0716')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('moneyplus_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('moneyplus_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('moneyplus_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'00000009999X9'+r2[165:],r3,rt])

def alfa():
    def dv(cart,nn):
        r=mod11(('00' if cart in ('11','21','31','41') else cart)+z(nn,11))
        return '0' if r<=1 else str(11-r)
    print('alfa dv 21/123:', dv('21',123), ' 09/123:', dv('09',123))
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'09',123),(D(2026,1,15),999999,'21',4567)]:
        slip('alfa', 25, venc, cents, '1234'+cart+z(nn,10)+dv(cart,nn)+'0123456'+'0')
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'025'),
                 (80,a('BANCO ALFA S.A.',15)),(95,'######'),(108,' 32'),(111,z(7,7)),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,cart,nn,seu,venc,valor,instr):
        return rec(400,[(1,'1'),(21,'0'),(22,z(int(cart),3)),(25,'01234'),(30,'0012345'),(37,'6'),(38,a(seu,25)),(63,'025'),
            (66,'00000'),(71,z(nn,11)),(82,dv(cart,nn)),(83,z(0,10)),(93,'2'),(95,a('OP1',10)),(109,'01'),(111,a('NF1001-1',10)),
            (121,venc),(127,z(valor,13)),(140,'00000000'),(148,'01'),(150,'N'),(151,'020125'),(157,instr),(161,z(0,13)),
            (174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),
            (235,a('JOSé DA CONCEIçãO',40)),(275,end),(327,'80010000'),(335,z(0,15)),(395,z(seq,6))])
    d1=det(2,'09',123,'TIT-123','100325',12345,'0000')
    d2=det(3,'21',4567,'TIT-4567','150126',999999,'0610')
    m2=rec(400,[(1,'2'),(2,a('SEGUNDA LINHA',80)),(82,a('TERCEIRA',80)),(367,'021'),(370,'01234'),(375,'0012345'),(382,'6'),
                (383,z(4567,11)),(394,dv('21',4567)),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('alfa_remessa_400.rem',[hdr,d1,d2,m2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'025'),(80,a('BANCO ALFA S.A.',15)),
                (95,'110325'),(109,z(7,5)),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,motivos='          '):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(22,'009'),(26,'1234'),(30,'0012345'),(37,'6'),
            (38,a(seu,25)),(71,z(nn,11)),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),
            (166,'025'),(169,'1234'),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
            (254,z(recebido,13)),(267,z(0,13)),(280,z(0,13)),(296,'120325'),(319,motivos),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123')
    r2=rdet(3,4567,'26','000000',999999,0,'TIT-4567')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivos='0809')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('alfa_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('alfa_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])

def pine():
    dvp=lambda ag,cart,nn: str(mod10(ag+cart+z(nn,10)))
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'121',123),(D(2026,1,15),999999,'112',4567)]:
        slip('pine', 643, venc, cents, '1234'+cart+'7654321'+z(nn,10)+dvp('1234',cart,nn))
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'09',123),(D(2026,1,15),999999,'19',4567)]:
        slip('pinebrad', 237, venc, cents, '1234'+cart+z(nn,11)+'0012345'+'0')
    print('pinebrad dv 09/123:', dv11p('09'+z(123,11)))
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'643'),
                 (80,a('BANCO PINE',15)),(95,'######'),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2',40)
    def det(seq,cart,nn,venc,valor,multa,instr,campo352,dias):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a('5678',20)),(38,a('NF1001-1',25)),
            (63,z(nn,10)+dvp('1234',cart,nn)+' '*16),(90,multa),(106,'  '),(108,'D'),(109,'01'),(111,a('TIT-%d'%nn,10)),
            (121,venc),(127,z(valor,13)),(140,'643'),(143,'00000'),(148,'01'),(150,'N'),(151,'020125'),(157,instr),
            (161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),
            (235,a('JOSé DA CONCEIçãO',30)),(275,end),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),
            (350,'PR'),(352,a(campo352,40)),(392,z(dias,2)),(394,'0'),(395,z(seq,6))])
    d1=det(2,'121',123,'100325',12345,'0'+z(0,13)+'00','0000','',0)
    d2=det(3,'121',4567,'150126',999999,'2'+z(20000,13)+'01','9400','PRIMEIRA LINHA',5)
    m2=rec(400,[(1,'20'),(3,a('SEGUNDA LINHA',69)),(395,z(4,6))])
    g2=rec(400,[(1,'5'),(122,'01'),(124,z(52998224725,14)),(138,a('AV BRASIL 50 ',40)),(178,a('JARDIM',12)),(190,'01310100'),
                (198,a('SAO PAULO',15)),(213,'SP'),(395,z(5,6))])
    chave='41250311222333000181550010000010011000010010'
    n2=rec(400,[(1,'4'),(2,a('NF1',15)+z(1000,13)+'02012025'+chave),(82,' '*15+'0'*65),(162,' '*15+'0'*65),(395,z(6,6))])
    trl=rec(400,[(1,'9'),(395,z(7,6))])
    write('pine_remessa_400.rem',[hdr,d1,d2,m2,g2,n2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'643'),(95,'110325'),(109,z(7,5)),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,pago,juros,motivos='0000000000',credito='      '):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(38,a('NF1001-1',25)),(63,z(nn,10)),(83,'121'),(95,z(nn,11)),
            (108,'1'),(109,code),(111,'110325'),(117,a('TIT-%d'%nn,10)),(147,venc),(153,z(valor,13)),(174,'12'),
            (228,z(0,13)),(241,z(0,13)),(254,z(pago,13)),(267,z(juros,13)),(378,motivos),(386,credito),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,155,credito='120325')
    r2=rdet(3,4567,'06','000000',999999,0,0,motivos='0300000000')
    r3=rdet(4,89,'03','050425',999,0,0,motivos='0307000000')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('pine_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('pine_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])

if __name__=='__main__':
    for part in sys.argv[1:] or ['cora','daycoval','c6','original','rendimento','moneyplus','alfa','pine']:
        globals()[part]()
