<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AlarmSplitPlugin</name>
    <message>
        <location filename="../alarmfield.cpp" line="6"/>
        <source>0</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="7"/>
        <source>0-时间</source>
        <translation>0-Time</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="8"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="9"/>
        <source>1</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="10"/>
        <source>1-域ID</source>
        <translation>1-Domain ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="11"/>
        <source>域ID</source>
        <translation>Domain ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="12"/>
        <source>2</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="13"/>
        <source>2-位置ID</source>
        <translation>2-Location ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="14"/>
        <source>位置ID</source>
        <translation>Location ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="15"/>
        <source>3</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="16"/>
        <source>3-应用ID</source>
        <translation>3-Application ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="17"/>
        <source>应用ID</source>
        <translation>Application ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="18"/>
        <source>4</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="19"/>
        <source>4-优先级ID</source>
        <translation>4-Priority ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="20"/>
        <source>优先级ID</source>
        <translation>Priority ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="21"/>
        <source>5</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="22"/>
        <source>5-内容</source>
        <translation>5-Content</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="23"/>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="24"/>
        <source>6</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="25"/>
        <source>6-状态ID</source>
        <translation>6-State ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="26"/>
        <source>状态ID</source>
        <translation>State ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="27"/>
        <source>7</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="28"/>
        <source>7-专业ID</source>
        <translation>7-Discipline ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="29"/>
        <source>专业ID</source>
        <translation>Discipline ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="30"/>
        <source>8</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>8</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="31"/>
        <source>8-责任区ID</source>
        <translation>8-Responsibility Area ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="32"/>
        <source>责任区ID</source>
        <translation>Responsibility Area ID</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="33"/>
        <source>9</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>9</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="34"/>
        <source>9-设备组标签</source>
        <translation>9-Device Group Tag</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="35"/>
        <source>设备组标签</source>
        <translation>Device Group Tag</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="36"/>
        <source>10</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>10</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="37"/>
        <source>10-测点标签</source>
        <translation>10-Measuring Point Tag</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="38"/>
        <source>测点标签</source>
        <translation>Measuring Point Tag</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="39"/>
        <source>11</source>
        <translatorcomment>The leading number of a field choice: it must stay the number that the translated choice starts with.</translatorcomment>
        <translation>11</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="40"/>
        <source>11-设备标签</source>
        <translation>11-Device Tag</translation>
    </message>
    <message>
        <location filename="../alarmfield.cpp" line="41"/>
        <source>设备标签</source>
        <translation>Device Tag</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="71"/>
        <source>告警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="72"/>
        <location filename="../alarmsplitplugin.cpp" line="73"/>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="94"/>
        <source>输出个数</source>
        <translation>Number of outputs</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="96"/>
        <source>输出端口</source>
        <translatorcomment>Label of an output&apos;s field property, followed by the output number: keep the trailing space.</translatorcomment>
        <translation>Output </translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="96"/>
        <source>数据</source>
        <translatorcomment>Ends the label of an output&apos;s field property, after the output number: keep the leading space.</translatorcomment>
        <translation> data</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="103"/>
        <source>拆分个数必须大于0</source>
        <translation>The number of outputs must be greater than 0</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="128"/>
        <source>输出个数不能超过32个！！！</source>
        <translation>The number of outputs cannot exceed 32</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="132"/>
        <source>输入值不能小于0</source>
        <translation>The value cannot be less than 0</translation>
    </message>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="136"/>
        <source>输入值与现值相同</source>
        <translation>The value is the same as the current one</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarmsplitplugin.cpp" line="88"/>
        <source>告警拆分</source>
        <translation>Alarm Split</translation>
    </message>
</context>
</TS>
